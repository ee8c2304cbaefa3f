#pragma once

#include <memory>

namespace engine {

/// A GL ES 2 context whose frame is a buffer in memory; it needs no display. The engine draws into it while it lives.
class OffscreenContext {
public:
    /// Null, with a log line, when the system has no such GL.
    static std::unique_ptr<OffscreenContext> create(int pixelsWide, int pixelsHigh);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    /// Waits until everything is drawn, as showing a frame would.
    void finish();

private:
    OffscreenContext() = default;
    bool open(int pixelsWide, int pixelsHigh);

    void* _display = nullptr;
    void* _surface = nullptr;
    void* _context = nullptr;
};

} // namespace engine
