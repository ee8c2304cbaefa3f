#pragma once

#include "board/model/IntCoord.h"
#include "vornCore/component/ui/teach/TeachStep.h"

namespace vorn {

class UIFormGame;

/// Registers the game's own step types, 6 to 8.
void registerUICustomizeTeachType();

/// What the game's step types share: a tip with a skip control, and cells of the board.
///
/// When a step names something that is not there, the look-up logs it, ends the guide and gives nothing.
class GameTeachStep : public cc::TeachStep {
public:
    using TeachStep::TeachStep;

protected:
    using Areas = std::vector<engine::Rect>;

    /// The fields that all three types have in the same place.
    static constexpr int kDimShown = 0, kOpacity = 1, kHoleImage = 2, kThreshold = 3, kHoleEnter = 4, kHoleExit = 5,
                         kAnimation = 6, kSkipImage = 26, kSkipPosition = 27, kForm = 28;
    /// Where a type keeps the others.
    struct Layout {
        int tip;
        int animationEnter;
        int animationExit;
    };

    void showOverlay(const Layout& layout, const Areas& holes, engine::Vec2 animationPosition);
    /// Takes the overlay away and moves on.
    void complete(const Layout& layout);
    /// Ends the guide, if the release is on the skip control.
    bool skips(const engine::Touch& touch) const;

    void giveUp(const std::string& reason) const;
    UIFormGame* findHud() const;
    /// From a list such as "3_4,3_5".
    std::vector<IntCoord> findCells(const UIFormGame& hud, int listField) const;
    static Areas squaresOf(const UIFormGame& hud, const std::vector<IntCoord>& cells);

private:
    void showTip(const Layout& layout);
};

} // namespace vorn
