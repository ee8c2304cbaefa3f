/*
 * Runs an HTTP server on a thread of its own and shares the reply, the recorded requests and the
 * hanging flag with the test under one mutex. A request is recorded, waits while the server hangs,
 * and then gets the reply set at that moment. turnUntil() runs the scheduler on the calling
 * thread, so a test can wait for what scheduled work brings about.
 */
#include "tests/support/net/LoopbackServer.h"

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace test {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool hanging = false;
    Reply reply;
    std::vector<Request> requests;

    void answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can see that a request has come while its answer is
        // held back.
        requests.push_back({request.method, request.target, request.body});
        // Waiting releases the mutex, so setReply(), requests() and other handlers can go on
        // meanwhile.
        released.wait(lock, [this] { return !hanging; });
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>())
{
    setenv("no_proxy", "*", true);
    State& state = *_state;
    const auto handler = [&state](const httplib::Request& request, httplib::Response& response) {
        state.answer(request, response);
    };
    // One request to a connection, so that no idle connection keeps a server thread busy.
    state.server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // stop() acts only on a running server; without this wait, an early destructor could block in
    // join().
    while (!state.server.is_running())
        std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer()
{
    {
        // Hanging handlers are let go first, as the server's thread cannot end while one still
        // waits.
        const std::lock_guard lock(_state->mutex);
        _state->hanging = false;
    }
    _state->released.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::setReply(Reply reply)
{
    const std::lock_guard lock(_state->mutex);
    _state->reply = std::move(reply);
}

void LoopbackServer::hang()
{
    const std::lock_guard lock(_state->mutex);
    _state->hanging = true;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

std::string LoopbackServer::refusingUrl()
{
    setenv("no_proxy", "*", true);
    return "http://127.0.0.1:1";
}

bool turnUntil(const std::function<bool()>& done)
{
    // The steady clock keeps the limit right even if the system's time is changed.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        // Each turn advances the scheduler by one kFrameTime, however long the sleep took.
        engine::Scheduler::getInstance().update(engine::kFrameTime);
    }
    return true;
}

} // namespace test
