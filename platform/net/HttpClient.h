#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <cstddef>
#include <functional>

namespace tavik {

// Sends HTTP requests without ever making the caller wait. Completions run on the thread that
// calls Poll, which the frame loop does once per frame.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    // Starts the request and returns at once. False when the client refused it (too many
    // requests in flight); its completion is then never called.
    virtual bool Send(HttpRequest request, Completion completion) = 0;

    // Runs the completions of the requests finished since the last call, in finishing order.
    virtual void Poll() = 0;

    // Requests accepted whose completion has not run yet.
    virtual std::size_t InFlight() const = 0;
};

} // namespace tavik
