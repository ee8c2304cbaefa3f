#pragma once

namespace engine {

/// Bits a channel that the game asks of its GL context.
struct GLContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 0, stencil = 8;
    int samples = 0;
};

/// The hooks through which a host starts, suspends and resumes the game.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the context exists.
    virtual GLContextAttributes getGLContextAttributes() const { return {}; }
    /// Runs the first scene. False means that the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
