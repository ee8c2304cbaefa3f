#pragma once

#include "tests/support/net/LoopbackServer.h"

namespace test {

/// Takes the game's level reports.
class ReportServer {
public:
    std::string url() const { return _server.url(); }

    /// Those since the last call, once this process has none left to send. A well-formed report from the desktop is
    /// shortened to its event and what varies, such as "StartLevelVer 3" or "LevelPopCountVer 3 rest_steps 12".
    std::vector<std::string> take();
    /// Whether a report that starts so has come, from whatever process.
    bool has(std::string_view start) const;

private:
    LoopbackServer _server;
    size_t _taken = 0;
};

} // namespace test
