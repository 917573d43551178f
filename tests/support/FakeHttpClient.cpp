/*
 * Simulates requests without a network: Send stores them, Finish queues a response, and Poll runs
 * the completions on the caller's thread.
 */
#include "tests/support/FakeHttpClient.h"

#include <cassert>
#include <utility>

namespace tavik::testing {

bool FakeHttpClient::Send(HttpRequest request, Completion completion) {
    if (!accepting) {
        return false;
    }
    sent.push_back({std::move(request), std::move(completion)});
    ++inFlight;
    return true;
}

void FakeHttpClient::Poll() {
    // Empties the queue before running it, so a completion may finish another request; that one
    // waits for the next Poll.
    for (auto& item : std::exchange(ready, {})) {
        // Counted down first, so a completion that reads InFlight no longer sees its own request.
        --inFlight;
        if (item.completion) {
            item.completion(item.response);
        }
    }
}

void FakeHttpClient::Finish(std::size_t index, HttpResponse response) {
    assert(index < sent.size() && !sent[index].finished);
    sent[index].finished = true;
    ready.push_back({sent[index].completion, std::move(response)});
}

void FakeHttpClient::FinishAll(const HttpResponse& response) {
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (!sent[i].finished) {
            Finish(i, response);
        }
    }
}

} // namespace tavik::testing
