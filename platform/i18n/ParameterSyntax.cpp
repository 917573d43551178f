/*
 * Splits a translation into literal text and parameter names, and rebuilds or inspects it from
 * those pieces. Scan does the one walk that both public readers share: Expand appends literals and
 * resolved values in order, while Names ignores the literals and collects the names. Malformed
 * braces come out as literal text, so no input is rejected.
 */
#include "platform/i18n/ParameterSyntax.h"

#include <algorithm>

namespace tavik::parameters {
namespace {

constexpr char OPEN = '{';
constexpr char CLOSE = '}';

// Walks the text once, handing literal runs and parameter names to the callbacks. The braces are
// ASCII, so byte positions never cut a UTF-8 sequence.
template <typename OnLiteral, typename OnParameter>
void Scan(std::string_view text, OnLiteral onLiteral, OnParameter onParameter) {
    std::size_t position = 0;
    while (position < text.size()) {
        const auto brace = text.find_first_of("{}", position);
        if (brace == std::string_view::npos) {
            onLiteral(text.substr(position));
            return;
        }
        onLiteral(text.substr(position, brace - position));
        // Doubling is tested before anything else, from left to right: "{{A}}" gives the literal
        // "{A}", and "{{{A}}}" gives "{", the value of A, then "}".
        const bool doubled = brace + 1 < text.size() && text[brace + 1] == text[brace];
        if (doubled) {
            onLiteral(text.substr(brace, 1));
            position = brace + 2;
            continue;
        }
        // A single closing brace reached here has no opening partner and stays as text.
        if (text[brace] == CLOSE) {
            onLiteral(text.substr(brace, 1));
            position = brace + 1;
            continue;
        }
        const auto close = text.find_first_of("{}", brace + 1);
        // The opening brace is literal when the next brace is missing, is another opening one or
        // follows at once. Only that one character is consumed, so in "{A {B}" the scan goes on
        // from "A " and still finds parameter B.
        if (close == std::string_view::npos || text[close] == OPEN || close == brace + 1) {
            onLiteral(text.substr(brace, 1));
            position = brace + 1;
            continue;
        }
        onParameter(std::string(text.substr(brace + 1, close - brace - 1)));
        position = close + 1;
    }
}

} // namespace

std::string Expand(std::string_view text, const Resolver& resolve) {
    std::string result;
    result.reserve(text.size());
    Scan(
        text, [&](std::string_view literal) { result.append(literal); },
        [&](const std::string& name) {
            const auto value = resolve(name);
            result.append(value ? *value : Placeholder(name));
        });
    return result;
}

std::vector<std::string> Names(std::string_view text) {
    std::vector<std::string> names;
    Scan(
        text, [](std::string_view) {},
        [&](const std::string& name) {
            // The linear search drops repeats while keeping the order of first appearance.
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        });
    return names;
}

std::string Placeholder(std::string_view name) {
    std::string placeholder;
    placeholder.reserve(name.size() + 2);
    placeholder += OPEN;
    placeholder.append(name);
    placeholder += CLOSE;
    return placeholder;
}

} // namespace tavik::parameters
