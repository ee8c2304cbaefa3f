#pragma once

#include "engine/scene/drawn/ProgressTimer.h"
#include "vornCore/component/ui/UIBase.h"
#include "vornCore/component/ui/value/LoadingBarExtend.h"

namespace cc {

/// A bar or a dial, with an optional trailing one behind it that follows over a number of frames.
class UIProgressBar : public CreateSimpleT<UIProgressBar, UIBase> {
public:
    /// A dial turns clockwise for the first, and the other way for the rest.
    using Direction = LoadingBarExtend::Direction;

    UIProgressBar() = default;
    UIProgressBar(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// With `trailFrames` above 0 it gets a trailing bar of the same image.
    UIProgressBar(const std::string& image, int trailFrames, float percent, engine::Color3B color,
                  engine::Color3B trailColor, Direction direction);
    /// As large as the image.
    void initWith(const std::string& image, float percent, engine::Color3B color, Direction direction);
    void initWith(int formIndex, int elementIndex, const std::string& image, float percent, engine::Color3B color,
                  Direction direction);

    /// With `jump` the trailing bar does not lag.
    void setPercent(float percent, bool jump);
    /// A maximum of 0 gives 0 percent.
    void setPercent(float value, float max, bool jump) { setPercent(max == 0 ? 0 : value * 100 / max, jump); }
    /// As it was set, even outside 0 to 100.
    float getPercent() const { return _percent; }
    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }

    /// Null for a dial, and for a bar that it does not have.
    LoadingBarExtend* getBaseBar() const { return _main.bar; }
    LoadingBarExtend* getTrackBar() const { return _trail.bar; }
    void setBaseLoadingBarTexture(const std::string& image) { _main.loadTexture(image); }
    void setTrackLoadingBarTexture(const std::string& image) { _trail.loadTexture(image); }
    void resetBarSize(engine::Size size);

    void setUpdateCallback(std::function<void(UIProgressBar*)> callback);
    void update(float seconds) override;

private:
    /// A bar, a dial, or neither.
    struct Gauge {
        engine::RefPtr<LoadingBarExtend> bar;
        engine::RefPtr<engine::ProgressTimer> dial;

        void show(float percent) const;
        float shown() const;
        void loadTexture(const std::string& image) const;
    };

    Gauge addGauge(const std::string& image, engine::Color4B color, bool radial, engine::Vec2 position, int z);
    void addTrail(Gauge trail, int frames);
    void start(float percent, Direction direction);

    Gauge _main;
    Gauge _trail;
    float _percent = 0;
    float _trailStart = 0;
    int _trailFrames = 0;
    int _trailFramesLeft = 0;
    Direction _direction = Direction::LeftToRight;
    std::function<void(UIProgressBar*)> _updateCallback;
};

} // namespace cc
