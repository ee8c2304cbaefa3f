#pragma once

#include "engine/scene/Director.h"

#include <gtest/gtest.h>

namespace test {

/// A running scene on a driven clock, without GL. By default a frame pixel is a design unit, 720 by 1280.
class Stage : public testing::Test {
public:
    static constexpr engine::Size kDesignSize{720, 1280};

    Stage();
    ~Stage() override;

    /// Starts over with an empty scene on another screen.
    void setScreen(engine::Size frame, engine::FitPolicy policy = engine::FitPolicy::FixedWidth);
    /// Makes `scene` the running one, which takes a step.
    void run(engine::Scene* scene);
    engine::Scene& scene() const { return *engine::Director::getInstance().getRunningScene(); }

    /// Adds a node to the running scene and returns it.
    template <class T>
    T* add(T* node, int z = 0)
    {
        scene().addChild(node, z);
        return node;
    }

    void step(int frames = 1);
    void stepSeconds(float seconds);

    /// Touches through the view's own entry. Points are design units.
    void touch(engine::TouchPhase phase, engine::Vec2 point, int id = 0);
    void tap(engine::Vec2 point);
    /// Presses, moves in `frames` steps of one frame each, and lets go.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 6);
};

} // namespace test
