/*
 * Runs HTTP transfers one at a time on a worker thread and hands each outcome back through `post`.
 * `send` turns down addresses that are not http or https, starts the worker on first use and
 * queues the request. The worker takes requests in order, performs each with its own easy handle
 * inside one long-lived multi handle, and delivers the response, failed or not. The mutex guards
 * the queue, while `_quitting` is atomic because a running transfer reads it without the lock.
 */
#include "engine/io/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

#include <curl/curl.h>
#include <strings.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
// Covers the whole transfer, connecting included, so a request's connect timeout above 60 has no
// effect.
constexpr long kTransferTimeoutSeconds = 60;
constexpr long kMostRedirects = 5;
constexpr size_t kLargestReply = 64 << 20;

// Returning fewer bytes than were given makes curl end the transfer with a write error, so a reply
// above 64 MiB (67108864 bytes) arrives as an error without a body.
size_t appendToBody(char* data, size_t, size_t size, void* response)
{
    std::string& body = static_cast<HttpResponse*>(response)->body;
    if (body.size() + size > kLargestReply)
        return 0;
    body.append(data, size);
    return size;
}

void configure(CURL* curl, const HttpRequest& request, HttpResponse& response)
{
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(request.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L); // never wait for a name lookup to give up
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
        // Curl keeps this pointer without copying, so the request must outlive the transfer. The
        // explicit size lets the body hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
}

void deliver(HttpRequest request, HttpResponse response)
{
    response.tag = std::move(request.tag);
    if (request.onResponse)
        post([callback = std::move(request.onResponse), response = std::move(response)] { callback(response); });
}

} // namespace

bool isWebAddress(std::string_view url)
{
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0)
            return url.find('\0') == url.npos;
    }
    return false;
}

std::string escapeFormValue(std::string_view value)
{
    std::string escaped;
    for (const char c : value) {
        // "a&b+c" becomes "a%26b%2Bc". A bare `+` would be read as a space in form data.
        if (c == '%' || c == '&' || c == '+')
            escaped += format("%%%02X", c);
        else
            escaped += c;
    }
    return escaped;
}

class HttpClient::Worker {
public:
    Worker()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _thread = std::thread([this] { run(); });
    }

    ~Worker()
    {
        {
            // Set under the lock, so that the worker cannot test the flag, miss the notification
            // and then sleep for good.
            const std::lock_guard lock(_mutex);
            _quitting = true;
        }
        _wake.notify_one();
        // Cuts short a poll in `perform`, or the next one if none is running, so that `join` need
        // not wait out the poll interval.
        curl_multi_wakeup(_multi);
        _thread.join();
        curl_multi_cleanup(_multi);
    }

    void add(HttpRequest request)
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(request));
        _wake.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _quitting || !_queue.empty(); });
            if (_quitting)
                return;
            HttpRequest request = std::move(_queue.front());
            _queue.pop_front();
            // Released before the transfer, so that `add` does not block while a server is slow.
            lock.unlock();

            HttpResponse response = perform(request);
            deliver(std::move(request), std::move(response));
        }
    }

    HttpResponse perform(const HttpRequest& request)
    {
        HttpResponse response;
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
        configure(curl.get(), request, response);
        curl_multi_add_handle(_multi, curl.get());

        constexpr int kPollMilliseconds = 1000;
        int running = 0;
        while (curl_multi_perform(_multi, &running) == CURLM_OK && running > 0 && !_quitting)
            curl_multi_poll(_multi, nullptr, 0, kPollMilliseconds, nullptr);

        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(_multi, &queued);
        // No message means that the loop stopped early, by quitting or by a failing multi handle;
        // that counts as aborted.
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(_multi, curl.get());

        // A 404 is CURLE_OK too and keeps its status and body. A failed transfer replaces the
        // whole response, dropping any partial body.
        if (result == CURLE_OK)
            response.status = int(status);
        else
            response = {.error = curl_easy_strerror(result)};
        return response;
    }

    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<HttpRequest> _queue;
    std::atomic<bool> _quitting = false;
    std::thread _thread;
};

HttpClient& HttpClient::getInstance()
{
    static HttpClient instance;
    return instance;
}

// Defined here, where `Worker` is complete, since the `unique_ptr` needs that to delete it.
HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request)
{
    if (!isWebAddress(request.url))
        return deliver(std::move(request), {.error = "Not an http or https address"});
    if (!_worker)
        _worker = std::make_unique<Worker>();
    _worker->add(std::move(request));
}

} // namespace engine
