#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tavik {

enum class HttpMethod { Get, PostForm };

// Named text values in the order they are sent: form fields and request headers.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// One request: a plain GET, or a POST of a URL-encoded form.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpFields headers;
    HttpFields form; // sent as the body of a PostForm, in this order
};

} // namespace tavik
