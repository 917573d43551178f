#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How parameters are written inside a translation: the parameter's name between braces, as in
// "Niveau {NUM LEVEL}" or "{NB LIFES}". The name stands in the text literally, so a text names a
// parameter exactly when it contains that name. "{{" and "}}" write a single brace; a brace that
// opens no well-formed parameter is kept as it is.
namespace tavik::parameters {

using Resolver = std::function<std::optional<std::string>(const std::string& name)>;

// The text with each parameter replaced by its resolved value. A parameter without a value is
// left as written ("{NAME}"), so the gap shows. Values go in verbatim and are not expanded again.
std::string Expand(std::string_view text, const Resolver& resolve);

// The names of the parameters the text uses, in order of first appearance.
std::vector<std::string> Names(std::string_view text);

// "{" + name + "}".
std::string Placeholder(std::string_view name);

} // namespace tavik::parameters
