/*
 * Opens the game's window with an OpenGL ES 2 context and passes its input on. The constructor
 * starts video, sets the context attributes, then makes the window and the context, and throws
 * when one of these steps fails. pollEvents empties SDL's queue, turning the left mouse button
 * into a single touch for the View and keys and text into calls on the EventDispatcher. It then
 * gives the View the current surface size, and present shows the finished frame.
 */
#include "engine/backend/Window.h"

#include "engine/input/EventDispatcher.h"
#include "engine/io/Browser.h"
#include "engine/render/GLContext.h"
#include "engine/scene/Application.h"
#include "engine/scene/View.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr int kMouseTouchId = 0;

// Several symbols may stand for one key, but each symbol is listed once, so an event is dispatched
// at most once. Unlisted keys are dropped.
constexpr std::pair<SDL_Keycode, KeyCode> kKeys[] = {
    {SDLK_ESCAPE, KeyCode::Back},  {SDLK_AC_BACK, KeyCode::Back},   {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_RETURN, KeyCode::Enter}, {SDLK_KP_ENTER, KeyCode::Enter}, {SDLK_DELETE, KeyCode::Delete},
    {SDLK_LEFT, KeyCode::Left},    {SDLK_RIGHT, KeyCode::Right},    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
};

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool isSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

/// Left to itself, SDL would fall back on a driver that shows nothing.
const char* chooseVideoDrivers()
{
    // An explicit choice wins, even of a driver that shows nothing.
    if (isSet("SDL_VIDEODRIVER"))
        return SDL_getenv("SDL_VIDEODRIVER");
    // Drivers are tried in this order, so X11 is preferred on a Wayland desktop and Wayland is
    // used when it fails.
    if (isSet("WAYLAND_DISPLAY"))
        return "x11,wayland";
    if (isSet("DISPLAY"))
        return "x11";
    throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

SdlSubsystem startVideo()
{
    // The hints have to be set before video starts. The override priority makes this list win over
    // the environment, whose value chooseVideoDrivers has already taken into account.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, chooseVideoDrivers(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

void request(const GLContextAttributes& attributes)
{
    // These take effect only for windows and contexts made afterwards, so the call precedes
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

Size fittedToDesktop(Size size)
{
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    // One factor for both sides keeps the shape, and the 1 keeps small windows from growing. On a
    // usable area of 1920 by 1080, a size of 972 by 1944 gets min(1, 1.78, 0.5) and becomes 486 by
    // 972.
    return size * std::min({1.f, desktop.w * kShareOfDesktop / size.width, desktop.h * kShareOfDesktop / size.height});
}

Size sizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*))
{
    int width = 0, height = 0;
    measure(window, &width, &height);
    // At least 1 each way, so that toFrame does not divide by zero.
    return Size(std::max(width, 1), std::max(height, 1));
}

void handleKey(const SDL_KeyboardEvent& event)
{
    for (const auto& [symbol, key] : kKeys) {
        // A held key repeats, which suits deleting and moving a cursor, but a held Back counts
        // once.
        if (symbol == event.keysym.sym && !(event.repeat && key == KeyCode::Back))
            EventDispatcher::getInstance().dispatchKey(key, event.type == SDL_KEYDOWN);
    }
}

} // namespace

Window::Window(const std::string& title, Size size, bool fitDisplay, const GLContextAttributes& attributes)
    : _video(startVideo()), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext)
{
    if (!_video.isRunning())
        fail("cannot open the display");
    request(attributes);
    const Size shown = fitDisplay ? fittedToDesktop(size) : size;
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   int(std::lround(shown.width)), int(std::lround(shown.height)),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window)
        fail("cannot open a window");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        fail("cannot start OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
    // Comes after everything that can throw: the destructor does not run for a constructor that
    // failed, so contextDestroyed would not be called.
    gl::contextCreated();
    setBrowser([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
}

Window::~Window()
{
    setBrowser({});
    // The body runs before the members are destroyed, so the context still exists here.
    gl::contextDestroyed();
}

void Window::pollEvents(View& view)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event, view);
    // Asked for once after the queue is empty, so resizes need no event of their own and several
    // in a row count as one.
    view.setSurfaceSize(sizeOf(_window.get(), SDL_GL_GetDrawableSize));
    _minimised = SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::waitForEvents() const
{
    // With a null argument the event stays in the queue for the next pollEvents.
    SDL_WaitEvent(nullptr);
}

void Window::present() const
{
    const gl::DriverTimer timer;
    // With the swap interval of 1 this may block until the next refresh; the timer covers that
    // wait.
    SDL_GL_SwapWindow(_window.get());
}

void Window::handle(const SDL_Event& event, const View& view)
{
    switch (event.type) {
    case SDL_QUIT:
        _closeRequested = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            setTouching(event.type == SDL_MOUSEBUTTONDOWN, toFrame(event.button.x, event.button.y, view), view);
        break;
    case SDL_MOUSEMOTION:
        // Moves count only for a press that began inside the frame and while the left button is
        // still down.
        if (_touching && (event.motion.state & SDL_BUTTON_LMASK))
            view.handleTouch(TouchPhase::Moved, kMouseTouchId, toFrame(event.motion.x, event.motion.y, view));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        EventDispatcher::getInstance().dispatchText(event.text.text);
        break;
    }
}

void Window::setTouching(bool pressed, Vec2 point, const View& view)
{
    // A press during a touch means that its release never arrived, so the old touch is cancelled
    // before a new one begins. A release ends the touch even outside the frame, and one without a
    // touch does nothing.
    if (_touching)
        view.handleTouch(pressed ? TouchPhase::Cancelled : TouchPhase::Ended, kMouseTouchId, point);
    // The bars beside the frame are not part of the screen.
    _touching = pressed && Rect({}, view.getFrameSize()).containsPoint(point);
    if (_touching)
        view.handleTouch(TouchPhase::Began, kMouseTouchId, point);
}

Vec2 Window::toFrame(int x, int y, const View& view) const
{
    // Mouse positions are in window points, while the surface is measured in pixels. With 1600
    // pixels across 800 points the factor is 2, and (100, 50) becomes (200, 100) before the View
    // converts it.
    const float pixelsPerPoint =
        sizeOf(_window.get(), SDL_GL_GetDrawableSize).width / sizeOf(_window.get(), SDL_GetWindowSize).width;
    return view.surfaceToFrame(Vec2(x, y) * pixelsPerPoint);
}

} // namespace engine
