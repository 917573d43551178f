/*
 * Runs HTTP requests on one worker thread while completions run on the thread that calls Poll.
 * Send counts the request and queues it; the worker starts it as a libcurl transfer, drives all
 * transfers through one multi handle and queues each outcome. Poll takes the finished outcomes and
 * calls their completions, so Poll must be called for completions to run and for slots to be
 * freed. The mutex guards the two queues and the stop flag; the active transfers belong to the
 * worker alone.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/Log.h"
#include "platform/net/FormEncoding.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

namespace tavik {
namespace {

struct Pending {
    HttpRequest request;
    HttpClient::Completion completion;
};

struct Finished {
    HttpClient::Completion completion;
    HttpResponse response;
};

// One transfer's state, owned by the worker from start to finish.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // libcurl reads the form straight from this string without copying it, so it must live and
    // stay unchanged until the transfer ends.
    std::string postData;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpClient::Completion completion;

    // A handle that was added to the multi handle must be removed from it before this runs; Run
    // and CollectDone both do so.
    ~Transfer() {
        if (headers != nullptr) {
            curl_slist_free_all(headers);
        }
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

// Called by libcurl for each piece of the answer. The body never grows past maxBytes, so the
// subtraction cannot wrap. With a limit of 10 and 8 bytes held, a piece of 5 leaves room for 2:
// those are kept, tooLarge is set and the transfer ends. A piece that fits exactly is accepted.
std::size_t KeepBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    const std::size_t room = transfer.maxBytes - transfer.body.size();
    if (bytes > room) {
        transfer.body.append(data, room);
        transfer.tooLarge = true;
        return 0; // aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

void InitialiseCurlOnce() {
    // The global set-up belongs to the whole process, so several clients share this one flag.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

class CurlHttpClient::Worker {
public:
    explicit Worker(const CurlHttpClientOptions& options) : options(options) {
        InitialiseCurlOnce();
        multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS,
                          static_cast<long>(options.maxInFlight));
        thread = std::thread([this] { Run(); });
    }

    // The wake-up ends a poll in progress, so the join need not wait for its timeout. The multi
    // handle is cleaned up only after the join, because the worker uses it until then. Requests
    // still queued, running or finished but not taken are dropped without calling their
    // completions.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void Submit(HttpRequest request, Completion completion) {
        {
            std::lock_guard lock(mutex);
            pending.push_back({std::move(request), std::move(completion)});
        }
        // Without this a new request could wait up to a second for the poll to time out. A wake-up
        // sent just before the poll begins still counts, so a request queued after the worker took
        // its batch is not delayed either.
        curl_multi_wakeup(multi);
    }

    std::vector<Finished> TakeFinished() {
        std::lock_guard lock(mutex);
        // Moves the whole list out under the lock, so the caller can run completions without
        // holding the mutex.
        return std::exchange(finished, {});
    }

    bool WaitForFinished(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex);
        // Returns true at once when results are already waiting and false on a timeout. The
        // results stay queued for TakeFinished.
        return finishedReady.wait_for(lock, timeout, [this] { return !finished.empty(); });
    }

private:
    void Run() {
        while (true) {
            std::vector<Pending> batch;
            {
                std::lock_guard lock(mutex);
                if (stopping) {
                    break;
                }
                // Only the swap happens under the lock; starting transfers does not hold up
                // Submit.
                batch.swap(pending);
            }
            for (auto& item : batch) {
                Start(std::move(item));
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            CollectDone();
            // Sleeps until a socket is ready, a libcurl timer is due, a wake-up arrives or 1000 ms
            // have passed.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Handles have to leave the multi handle before clearing the list destroys them.
        for (auto& transfer : active) {
            curl_multi_remove_handle(multi, transfer->easy);
        }
        active.clear();
    }

    void Start(Pending item) {
        // Allocated on the heap because libcurl keeps its address for the body, the error buffer
        // and the private pointer; the address stays the same when the active list grows.
        auto transfer = std::make_unique<Transfer>();
        transfer->maxBytes = options.maxResponseBytes;
        transfer->completion = std::move(item.completion);
        transfer->easy = curl_easy_init();
        if (transfer->easy == nullptr) {
            // A request that cannot start still yields a result, so its completion runs and Poll
            // gives its slot back.
            Finish(*transfer, HttpResponse{false, 0, {}, "cannot create a transfer"});
            return;
        }
        CURL* easy = transfer->easy;
        const HttpRequest& request = item.request;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for timeouts, which do not suit a program with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // A redirect is handed back as it came: Outcome counts a 302 as succeeded, since only 400
        // and above fail there.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(options.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        // This refuses an answer whose announced size is over the limit; KeepBody counts the bytes
        // that really arrive, for answers that announce none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(options.maxResponseBytes));
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tavik");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, KeepBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            // The list copies the line, so the local string may go. The list itself must last as
            // long as the transfer, which is why Transfer holds it.
            transfer->headers = curl_slist_append(transfer->headers, line.c_str());
        }
        if (transfer->headers != nullptr) {
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        }
        if (request.method == HttpMethod::PostForm) {
            transfer->postData = EncodeForm(request.form);
            // With the size given, libcurl does not measure the data as a C string.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer->postData.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postData.c_str());
        } else {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            Finish(*transfer, HttpResponse{false, 0, {}, "cannot start the transfer"});
            return;
        }
        active.push_back(std::move(transfer));
    }

    void CollectDone() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // Removing the handle invalidates the message, so the handle and the result code are
            // read first.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
            curl_multi_remove_handle(multi, easy);
            Finish(*transfer, Outcome(*transfer, code));
            // Destroys the transfer, so it comes after Finish has moved the completion out.
            std::erase_if(active, [transfer](const auto& t) { return t.get() == transfer; });
        }
    }

    HttpResponse Outcome(Transfer& transfer, CURLcode code) const {
        HttpResponse response;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.body);
        // Tested first because a stop by KeepBody reaches here as a plain write error, which would
        // hide the real cause.
        if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.error =
                "answer larger than " + std::to_string(options.maxResponseBytes) + " bytes";
        } else if (code != CURLE_OK) {
            // The buffer holds the more detailed message when libcurl wrote one; otherwise the
            // general text for the code is used.
            response.error =
                transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
        } else if (response.status >= 400) {
            response.error = "HTTP status " + std::to_string(response.status);
        } else {
            response.succeeded = true;
        }
        return response;
    }

    // Runs on the worker thread, so it only queues the completion and leaves the call to Poll.
    void Finish(Transfer& transfer, HttpResponse response) {
        {
            std::lock_guard lock(mutex);
            finished.push_back({std::move(transfer.completion), std::move(response)});
        }
        finishedReady.notify_all();
    }

    const CurlHttpClientOptions options;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> active; // worker thread only

    std::mutex mutex;
    std::condition_variable finishedReady;
    std::vector<Pending> pending;
    std::vector<Finished> finished;
    bool stopping = false;

    std::thread thread; // last: starts once everything above exists
};

CurlHttpClient::CurlHttpClient(CurlHttpClientOptions options)
    : options(options), worker(std::make_unique<Worker>(this->options)) {}

CurlHttpClient::~CurlHttpClient() = default;

bool CurlHttpClient::Send(HttpRequest request, Completion completion) {
    // A slot is held from Send until Poll, so results not yet polled count too. With a limit of 4
    // and 3 in flight one more request is accepted, then the next is refused. A refused request's
    // completion is not called.
    if (inFlight >= options.maxInFlight) {
        Log::Warning("HTTP request dropped: " + std::to_string(options.maxInFlight) +
                     " requests already in flight");
        return false;
    }
    ++inFlight;
    worker->Submit(std::move(request), std::move(completion));
    return true;
}

void CurlHttpClient::Poll() {
    for (auto& done : worker->TakeFinished()) {
        // The slot is freed before the completion runs, so a completion may send a follow-up
        // request even when the limit had been reached.
        --inFlight;
        if (done.completion) {
            done.completion(done.response);
        }
    }
}

bool CurlHttpClient::WaitForCompletion(std::chrono::milliseconds timeout) {
    // Only waits; the completions still need a call to Poll.
    return worker->WaitForFinished(timeout);
}

} // namespace tavik
