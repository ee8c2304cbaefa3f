/*
 * Feeds made-up SDL events to a window that needs no screen and notes what listeners on the scene
 * hear of them. Each helper pushes one event and polls at once, so its effect is already in the
 * string when the helper returns. The tests compare the string as a whole, so an event that should
 * have been ignored shows up too.
 */
#include "engine/backend/Window.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "tests/support/stage/GLStage.h"

#include <SDL.h>

using namespace engine;

namespace {

/// A square window, which shows the frame at a quarter of its size between two bars of 70 pixels. The stage's own
/// context keeps the GL driver loaded, so that the leak checker can see what that still holds.
class WindowTest : public test::GLStage {
public:
    WindowTest()
    {
        // SDL reads the driver's name when it starts video, so this must come before the window.
        // That is why the window is an optional, filled only here.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        window.emplace("Test", Size(320, 320), false, GLContextAttributes());
        // Takes the events that opening the window queued, before a test adds its listeners.
        window->pollEvents(*Director::getInstance().getView());
    }

    void send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        window->pollEvents(*Director::getInstance().getView());
    }
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
    {
        // Every member of the SDL_Event union begins with the type, so setting it here sets the
        // type of the whole event.
        send({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    void move(int x, int y, Uint32 buttons)
    {
        send({.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y}});
    }

    std::optional<Window> window;
    std::string heard;
};

TEST_F(WindowTest, TheLeftButtonIsAFingerOnTheFrame)
{
    const auto note = [this](const char* phase) {
        // Returning true claims the touch when it begins. The other two phases have no use for the
        // result.
        return [=, this](Touch& touch) {
            heard += format("%s %g,%g; ", phase, touch.location.x, touch.location.y);
            return true;
        };
    };
    auto* listener = TouchListener::create();
    listener->onTouchBegan = note("began");
    listener->onTouchMoved = note("moved");
    listener->onTouchEnded = note("ended");
    EventDispatcher::getInstance().addListener(listener, &scene());

    // The press at x = 10 lies on the left bar and starts no touch, so the release over the frame
    // ends none.
    button(SDL_MOUSEBUTTONDOWN, 10, 10);
    button(SDL_MOUSEBUTTONUP, 100, 10);
    button(SDL_MOUSEBUTTONDOWN, 100, 10, SDL_BUTTON_RIGHT);
    move(100, 100, 0);
    EXPECT_EQ(heard, "");

    // A window point becomes ((x - 70) * 4, (320 - y) * 4), with y turned upwards: 80,20 gives
    // 40,1200. Once begun, a touch may leave the frame, so x = 60 gives -40.
    button(SDL_MOUSEBUTTONDOWN, 80, 20);
    move(160, 160, SDL_BUTTON_LMASK);
    button(SDL_MOUSEBUTTONUP, 60, 300);
    EXPECT_EQ(heard, "began 40,1200; moved 360,640; ended -40,80; ");
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndDoesNotRepeat)
{
    auto* listener = KeyListener::create();
    listener->onKeyPressed = [this](KeyCode key) { heard += format("down %d; ", int(key)); };
    listener->onKeyReleased = [this](KeyCode key) { heard += format("up %d; ", int(key)); };
    listener->onText = [this](const std::string& text) { heard += text; };
    EventDispatcher::getInstance().addListener(listener, &scene());

    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    send({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
    send({.text = {.type = SDL_TEXTINPUT, .text = "é"}});
    EXPECT_EQ(heard, "down 6; up 6; é");
}

} // namespace
