#pragma once

#include "platform/net/HttpClient.h"

#include <cstddef>
#include <vector>

namespace tavik::testing {

// Keeps every request sent; the test decides when and how each one finishes. Finished requests
// complete at the next Poll, as with the real client.
class FakeHttpClient final : public HttpClient {
public:
    struct Sent {
        HttpRequest request;
        Completion completion;
        bool finished = false;
    };

    bool Send(HttpRequest request, Completion completion) override;
    void Poll() override;
    std::size_t InFlight() const override { return inFlight; }

    // Queues request `index`'s completion for the next Poll.
    void Finish(std::size_t index, HttpResponse response);
    // Finishes every unfinished request with that response.
    void FinishAll(const HttpResponse& response);

    std::vector<Sent> sent;
    // Send refuses while this is false.
    bool accepting = true;

private:
    struct Ready {
        Completion completion;
        HttpResponse response;
    };
    std::vector<Ready> ready;
    std::size_t inFlight = 0;
};

} // namespace tavik::testing
