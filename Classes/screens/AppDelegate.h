#pragma once

#include "engine/scene/Application.h"

/// The game as its host sees it.
class AppDelegate : public engine::Application {
public:
    engine::GLContextAttributes getGLContextAttributes() const override { return {.depth = 24, .stencil = 8}; }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
