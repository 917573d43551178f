#pragma once

#include <optional>
#include <string>

namespace tavik {

class Node;

// What the driver reads of a node: the text it shows (its own label's, or the first label found
// below it, depth first), and a one-line description for dumps: name, active flags, kind, text
// and button state.
std::optional<std::string> TextBelow(const Node& node);
std::string DescribeNode(const Node& node);
// A text in double quotes, with \" \\ and \n escaped, as dumps print it.
std::string QuotedText(const std::string& text);

} // namespace tavik
