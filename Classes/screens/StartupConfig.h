#pragma once

#include "engine/scene/View.h"
#include "vornCore/component/base/SingletonT.h"

/// Classes the screen by its shape.
class StartupConfig : public cc::SingletonT<StartupConfig> {
public:
    enum class ResolutonType : int32_t { Phone = 0, ShortPhone = 1, TallPhone = 2, Tablet = 3 };

    static constexpr engine::Size kDesignResolution{720, 1280};

    /// The screen that a window of this size stands for, in its middle: the window itself when a class covers its
    /// shape, else the squarest class's typical screen as high as the window, with bars beside it. On a squarer screen
    /// the game would show only a slice of itself.
    static engine::Size getCoveredScreen(engine::Size window);

    void init() { initResolutionType(); }
    /// From the view's frame. One that is squarer than a tablet's leaves the type as it is.
    void initResolutionType();
    void setResolutionType(ResolutonType type) { _type = type; }
    ResolutonType getResolutionType() const { return _type; }

    /// A typical frame of the class, for a view that the game has to make itself.
    engine::Size getTypicalFrameSize() const;
    engine::FitPolicy getFitPolicy() const;

    /// From the design screen, centred in the frame, to the frame's pixels.
    engine::Rect convertToAdaptiveRect(const engine::Rect& rect) const;

private:
    ResolutonType _type = ResolutonType::Phone;
};
