#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

#include <span>
#include <string>

namespace engine {

enum class FitPolicy {
    FixedWidth,  ///< the design width fills the frame; the height follows the frame's shape
    FixedHeight, ///< the other way round
};

/// The screen, in three coordinate systems:
///  - the *frame* is the device's screen, from the top left, y down. It keeps its size for good;
///  - the *surface* is the pixels drawn to, which a resizable window changes. The frame is fitted into it;
///  - *design* units are the scene's, from the bottom left, y up.
class View {
public:
    View(std::string name, Size frameSize = {});

    const std::string& getName() const { return _name; }
    Size getFrameSize() const { return _frameSize; }
    void setFrameSize(Size size) { _frameSize = size; }

    void setDesignResolution(Size size, FitPolicy policy);
    FitPolicy getFitPolicy() const { return _policy; }
    /// The whole frame in design units: the design resolution with its free side stretched.
    Size getDesignSize() const;
    /// Frame pixels to a design unit.
    float getScale() const;

    /// Until this is called, the surface is as large as the frame.
    void setSurfaceSize(Size pixels) { _surfaceSize = pixels; }
    Size getSurfaceSize() const { return _surfaceSize.isEmpty() ? _frameSize : _surfaceSize; }
    /// The whole pixels of the surface that show the frame.
    Rect getViewport() const;
    /// Surface pixels to a design unit.
    float getPixelScale() const;

    /// `pixel` counts from the surface's top left.
    Vec2 surfaceToFrame(Vec2 pixel) const;
    Vec2 frameToDesign(Vec2 point) const;
    Vec2 designToFrame(Vec2 point) const;

    /// The touch entry, for real and injected touches alike. Points are in the frame.
    void handleTouches(TouchPhase phase, std::span<const TouchPoint> points) const;
    void handleTouch(TouchPhase phase, int id, Vec2 framePoint) const;

private:
    std::string _name;
    Size _frameSize;
    Size _surfaceSize;
    Size _designResolution;
    FitPolicy _policy = FitPolicy::FixedWidth;
};

} // namespace engine
