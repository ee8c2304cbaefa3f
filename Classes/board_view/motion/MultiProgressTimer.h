#pragma once

#include "engine/scene/Node.h"

namespace engine {
class ProgressTimer;
}

/// A progress bar of several pictures laid end to end, anchored at its centre.
class MultiProgressTimer : public engine::Node {
public:
    /// The way it fills.
    enum class Direction : int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };

    struct SubProgressConfig {
        std::string frameName;
        float share = 0;              ///< percent of the whole bar
        std::function<void()> onFull; ///< called the first time that the percentage passes the segment's end
    };

    static bool isVertical(Direction direction) { return direction < Direction::Right; }
    static bool isPositiveSequence(Direction direction)
    {
        return direction == Direction::Up || direction == Direction::Right;
    }

    /// The segments are laid out from the bottom or the left. `indicator`, if there is one, follows the fill.
    static MultiProgressTimer* create(const std::vector<SubProgressConfig>& configs, Direction direction,
                                      engine::Node* indicator = nullptr);
    bool initWith(const std::vector<SubProgressConfig>& configs, Direction direction, engine::Node* indicator);

    /// Lowering it changes only the segment that holds the new value.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }

private:
    struct SubProgressTimer {
        engine::RefPtr<engine::ProgressTimer> bar;
        float share = 0;
        bool isFull = false;
        std::function<void()> onFull;
    };

    /// The index, in a Vec2, of the axis that the bar fills along.
    int axis() const { return isVertical(_direction) ? 1 : 0; }
    engine::ProgressTimer* createBar(const std::string& frameName) const;
    void placeIndicator(float distance);

    std::vector<SubProgressTimer> _segments; ///< in the order that they fill
    Direction _direction = Direction::Right;
    engine::RefPtr<engine::Node> _indicator;
    float _percentage = 0;
};
