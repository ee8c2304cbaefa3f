#pragma once

#include "engine/backend/SdlSubsystem.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct GLContextAttributes;
class View;

/// A resizable desktop window with the GL context that the engine draws into. The mouse is a finger, and Escape is the
/// back key. While it is open, web addresses go to the desktop's browser.
class Window {
public:
    /// With `fitDisplay` it shrinks, keeping its shape, to fit on the desktop. Throws std::runtime_error, with a line
    /// for the user, when there is no display or no GL.
    Window(const std::string& title, Size size, bool fitDisplay, const GLContextAttributes& attributes);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands the input that has arrived, and the window's size, to the view and the listeners.
    void pollEvents(View& view);
    /// Sleeps until there is something for pollEvents.
    void waitForEvents() const;
    /// Shows the frame that was drawn.
    void present() const;

    bool isMinimised() const { return _minimised; }
    bool isCloseRequested() const { return _closeRequested; }

private:
    void handle(const SDL_Event& event, const View& view);
    void setTouching(bool pressed, Vec2 point, const View& view);
    Vec2 toFrame(int x, int y, const View& view) const;

    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _minimised = false;
    bool _closeRequested = false;
    bool _touching = false;
};

} // namespace engine
