#pragma once

#include <string>

namespace tavik {

// The outcome of one request. A request fails when the network or the server failed (no answer,
// time-out, HTTP status 400 or more, an answer too large to keep); body holds whatever arrived.
struct HttpResponse {
    bool succeeded = false;
    long status = 0; // the HTTP status, 0 when none arrived
    std::string body;
    std::string error; // why it failed; empty on success
};

} // namespace tavik
