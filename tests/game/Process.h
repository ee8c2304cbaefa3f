#pragma once

#include <csignal>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace test {

/// Another program, found on the path. It is asked to end when this object does.
class Process {
public:
    explicit Process(std::vector<std::string> command)
    {
        std::vector<char*> arguments;
        for (std::string& word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        if (posix_spawnp(&_id, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error("cannot run " + command[0]);
    }
    ~Process()
    {
        if (isRunning())
            kill(_id, SIGTERM);
        wait();
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool isRunning() { return !reap(WNOHANG); }
    /// Until it has ended; 0 when it ended well.
    int wait() { return reap(0).value_or(-1); }

private:
    std::optional<int> reap(int options)
    {
        if (int status = 0; !_status && waitpid(_id, &status, options) == _id)
            _status = status;
        return _status;
    }

    pid_t _id = 0;
    std::optional<int> _status;
};

} // namespace test
