#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real HTTP server on 127.0.0.1 that records what it is sent.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::string body;
    };
    struct Reply {
        std::string body;
        int status = 200;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>", then `path`.
    std::string url(const std::string& path = "") const;
    /// What every request from now on is answered with.
    void setReply(Reply reply);
    /// From now on requests get no answer until the server stops.
    void hang();
    std::vector<Request> requests() const;

    /// An address on which nothing listens.
    static std::string refusingUrl();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Turns the scheduler until `done`, for at most half a minute. False when it gave up.
bool turnUntil(const std::function<bool()>& done);

} // namespace test
