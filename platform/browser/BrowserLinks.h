#pragma once

#include <string>
#include <string_view>

namespace tavik {

// True for an http or https link with a host and no blank or control character: the only links
// the game hands to the system.
bool IsWebLink(std::string_view url);

// Every byte outside the unreserved set (letters, digits, "-._~") and keep as %XX.
std::string PercentEncode(std::string_view bytes, std::string_view keep = {});

// "mailto:" link with the subject and body as query fields, every part percent-encoded as UTF-8,
// line breaks in the body as CR LF. Empty fields are left out.
std::string MailLink(const std::string& address, const std::string& subject,
                     const std::string& body);

} // namespace tavik
