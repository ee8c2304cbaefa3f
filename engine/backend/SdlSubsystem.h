#pragma once

#include <cstdint>

namespace engine {

/// Keeps a part of SDL running for as long as it lives. The last one to go shuts SDL down.
class SdlSubsystem {
public:
    explicit SdlSubsystem(uint32_t flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool isRunning() const { return _running; }

private:
    uint32_t _flag;
    bool _running;
};

} // namespace engine
