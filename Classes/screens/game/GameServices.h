#pragma once

#include "board/outside/BoardServices.h"
#include "vornCore/component/base/SingletonT.h"

namespace vorn {

/// Connects a board to the game's sounds, reports and state. It keeps nothing itself.
class GameServices : public BoardServices, public cc::SingletonT<GameServices> {
public:
    void playSound(std::string_view path) override;
    void trackEvent(std::string_view name) override;
    void statsLevelPopCount(int level, std::string_view key, int value) override;
    bool isGuideRunning() const override;
    PrevProp getPrevProp() const override;
    /// From the game-play table; the board's own values while that is not loaded.
    FallTuning fallTuning() const override;
};

} // namespace vorn
