#pragma once

#include <chrono>
#include <cstdint>

/// What the engine knows of the GL context. Without one everything works but drawing, which does nothing.
namespace engine::gl {

/// The host calls this once a new context is current; it implies that any earlier one is gone. Textures and programs
/// come back by themselves, render textures come back blank, and from the second on kRendererRecreatedEvent is sent.
void contextCreated();
/// The host calls this before it destroys the context.
void contextDestroyed();
bool hasContext();

/// Owns the name of one GL object, and forgets it when its context goes.
class Handle {
public:
    using Deleter = void (*)(uint32_t name);

    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }

    void reset(uint32_t name = 0, Deleter deleter = nullptr);
    /// 0 when there is no object in the current context.
    uint32_t get() const;
    explicit operator bool() const { return get() != 0; }

private:
    uint32_t _name = 0;
    uint32_t _context = 0;
    Deleter _deleter = nullptr;
};

/// Books its lifetime as time spent inside the GL driver. May nest.
class DriverTimer {
public:
    DriverTimer();
    ~DriverTimer();
    DriverTimer(const DriverTimer&) = delete;
    DriverTimer& operator=(const DriverTimer&) = delete;

    /// Since the process began. What is left of a frame's time without it is the game's own work.
    static std::chrono::nanoseconds total();
};

} // namespace engine::gl
