#pragma once

#include "platform/net/HttpRequest.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavik {

// The application/x-www-form-urlencoded body of a form: "name=value" pairs joined by '&', letters,
// digits and "*-._" kept, spaces as '+', every other byte as %XX.
std::string EncodeForm(const HttpFields& form);

// The fields of such a body, in order. Empty when the text holds a broken %-escape.
std::optional<HttpFields> DecodeForm(std::string_view body);

} // namespace tavik
