#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavik {

// A piece of a label's text in one style.
struct TextRun {
    std::string text;
    bool superscript = false;
    bool operator==(const TextRun&) const = default;
};

// Splits a label's text on its "[sup]…[/sup]" markup (an ordinal's "e", as in 3[sup]e[/sup]):
// the tags are not shown, the text between them is superscript. An unclosed [sup] runs to the
// end; a [/sup] with no [sup] before it is dropped; other brackets are plain text. Adjacent runs
// of one style are merged and empty runs left out.
std::vector<TextRun> ParseMarkup(std::string_view text);

// The text without its markup.
std::string StripMarkup(std::string_view text);

} // namespace tavik
