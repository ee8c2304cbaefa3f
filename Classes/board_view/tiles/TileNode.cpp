/*
 * Moves a skeleton through numbered levels, one animation at a time. Requests are kept in counters
 * and flags, and playNextStep picks what comes next: pending upgrades, then the return to level 1,
 * then the idle loop. Each completion calls it again, and _busy makes new requests wait for that
 * chain.
 */
#include "board_view/tiles/TileNode.h"

#include "board/model/GameItemData.h"
#include "board_view/effects/Effects.h"
#include "engine/core/Log.h"

namespace {

/// This level has no idle animation: it holds the end of the step that led to it.
constexpr int kRipeLevel = GameItemData::kRipeRoostLevel;

std::string standName(int level)
{
    return engine::format("stand_0%d", level);
}

std::string changeName(int from, int to)
{
    return engine::format("change_0%dto0%d", from, to);
}

} // namespace

void TileNode::initRig(const std::string& skeleton, int level)
{
    loadRig(skeleton);
    // The ripe level has no idle loop, so a ripe start begins one level lower and plays the last
    // step.
    _level = std::clamp(level, 1, kRipeLevel - 1);
    loop(standName(_level));
    if (level >= kRipeLevel)
        playUpgradeAnimation(1);
}

void TileNode::playUpgradeAnimation(int steps)
{
    _pendingSteps += steps;
    if (!_busy)
        playNextStep();
}

void TileNode::playReplaceAnimation(Completion done)
{
    _onReplaced = std::move(done);
    _replacing = true;
    // Playing it again cuts the running return short, so the earlier finish does not run as well.
    if (_returning)
        startReplace(); // from the start again
    else if (!_busy)
        playNextStep();
}

void TileNode::playNextStep()
{
    // Set before anything plays, because a completion that comes at once re-enters this method.
    _busy = _pendingSteps > 0 || _replacing;
    if (_pendingSteps > 0) {
        playOnce(changeName(_level, _level + 1), [this] {
            // Both change together, so the target holds: level 2 with one step pending becomes
            // level 3 with none.
            ++_level;
            --_pendingSteps;
            playNextStep();
        });
    } else if (_replacing) {
        startReplace();
    } else if (_level < kRipeLevel) {
        loop(standName(_level));
    }
}

void TileNode::startReplace()
{
    _returning = true;
    const auto finish = [this] {
        _level = 1;
        _replacing = _returning = false;
        // The state is reset and the next animation chosen before the callback runs, so the
        // callback may ask for more. The exchange empties the member first, which keeps a callback
        // set from inside.
        playNextStep();
        effects::notify(std::exchange(_onReplaced, {}));
    };
    if (_level == 1)
        finish();
    else
        playOnce(changeName(_level, 1), finish);
}

TileRoost* TileRoost::create(int kind, int level)
{
    auto* roost = engine::makeAutoreleased<TileRoost>();
    roost->initRig(engine::format("crystal_%d", kind), level);
    return roost;
}

TileDandelion* TileDandelion::create(int kind, int level)
{
    auto* dandelion = engine::makeAutoreleased<TileDandelion>();
    dandelion->initRig(kind == 0 ? "crystal_tyep" : engine::format("crystal_tyep%d", kind), level);
    return dandelion;
}
