#pragma once

#include "platform/net/HttpClient.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace tavik {

// Limits of a CurlHttpClient. Every request ends within connectTimeout + totalTimeout at worst,
// so a server that accepts and never answers cannot hold a request, or its slot, forever.
struct CurlHttpClientOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    // Requests accepted whose completion has not run yet; past it Send refuses with a warning.
    std::size_t maxInFlight = 32;
    // An answer longer than this is cut off there and the request fails.
    std::size_t maxResponseBytes = 64 * 1024;
};

// An HttpClient over libcurl. Transfers run on one worker thread (curl multi interface) that
// reuses connections, verifies HTTPS certificates and host names, follows no redirects and never
// raises signals. Send, Poll and InFlight belong to one thread, the main thread.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(CurlHttpClientOptions options = {});
    // Stops the worker at once; requests still in flight are abandoned without completion.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    bool Send(HttpRequest request, Completion completion) override;
    void Poll() override;
    std::size_t InFlight() const override { return inFlight; }

    // Blocks until a completion is waiting for Poll or the timeout passes; true when one is
    // waiting. For shut-down paths, tools and tests; the frame loop never calls it.
    bool WaitForCompletion(std::chrono::milliseconds timeout);

    const CurlHttpClientOptions& Options() const { return options; }

private:
    class Worker;

    CurlHttpClientOptions options;
    std::unique_ptr<Worker> worker;
    std::size_t inFlight = 0;
};

} // namespace tavik
