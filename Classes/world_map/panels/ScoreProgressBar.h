#pragma once

#include "engine/scene/Node.h"

#include <array>

class MultiProgressTimer;
namespace cc {
class UIBase;
}

/// The score as a number and as a bar, whose three segments each end at a star. Its look is the element "or18" of the
/// form "battleui".
class ScoreProgressBar : public engine::Node {
public:
    /// Takes the scores of the three stars.
    static ScoreProgressBar* create(int first, int second, int third);
    ScoreProgressBar();
    using Node::init;
    bool init(int first, int second, int third);

    /// The number changes at once, and the bar follows.
    void setScore(int score);
    /// Empties the bar and puts the stars out, for another run of the level.
    void reset();
    float getPercentage() const;

private:
    float toPercent(int score) const;
    void buildBar();
    void lightStar(size_t star);

    std::array<int, 3> _starScores{};
    engine::RefPtr<cc::UIBase> _control;
    engine::RefPtr<MultiProgressTimer> _bar;
};
