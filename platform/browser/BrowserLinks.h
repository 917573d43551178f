#pragma once

#include <string>
#include <string_view>

namespace tavik {

// True for an http or https link with a host and no blank or control character: the only links
// the game hands to the system.
bool IsWebLink(std::string_view url);

// Every byte outside the unreserved set (letters, digits, "-._~") and keep as %XX.
std::string PercentEncode(std::string_view bytes, std::string_view keep = {});

// True for a "mailto:" link with an address and no blank or control character (its fields
// already escaped): the only mail links the game hands to the system.
bool IsMailLink(std::string_view link);

} // namespace tavik
