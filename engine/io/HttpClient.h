#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    /// 0 when no reply came.
    int status = 0;
    std::string body;
    /// Why the transfer failed; empty when a whole reply came, whatever its status.
    std::string error;
    std::string tag;

    bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Goes out as it is, as form data.
    std::string body;
    /// Comes back in the response.
    std::string tag;
    int connectTimeoutSeconds = 30;
    /// Called once, on the game thread, unless the process exits first. Guard it against its owner's death.
    std::function<void(const HttpResponse&)> onResponse;
};

/// Whether an address starts with http:// or https:// and has something after that.
bool isWebAddress(std::string_view url);
/// A value for a form body: `%`, `&` and `+` are escaped, and everything else stays as written.
std::string escapeFormValue(std::string_view value);

/// Sends requests one after another on a thread of its own. Speaks http and https, and nothing else.
class HttpClient {
public:
    static HttpClient& getInstance();
    HttpClient();
    /// Abandons what is unfinished, without waiting for any server.
    ~HttpClient();

    void send(HttpRequest request);

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

} // namespace engine
