#pragma once

#include "tools/assetc/core/Json.h"
#include "tools/assetc/levels/Level.h"
#include "tools/assetc/levels/TargetNames.h"

namespace assetc {

/// The modes that a source can name. The game's other modes have no limit, and never end.
inline constexpr Named<GameModeId> kModes[] = {
    {"score", GameModeId::ClassicMoves}, {"timed", GameModeId::Classic}, {"rabbits", GameModeId::DropDown},
    {"ice", GameModeId::LightUp},        {"dig", GameModeId::DigMove},   {"order", GameModeId::Order},
    {"sea", GameModeId::SeaOrder},       {"boss", GameModeId::Boss},
};

/// The items that a source's drops can name.
inline constexpr Named<TileConst> kDrops[] = {
    {"notebook", TileConst::Coin1},
    {"notebook2", TileConst::Coin2},
    {"notebook3", TileConst::Coin3},
    {"spider", TileConst::BlackCuteBall},
    {"crystal", TileConst::Crystal},
    {"honeyJar", TileConst::HoneyJar},
    {"balloon", TileConst::Balloon},
    {"addTime", TileConst::AddTime},
    {"colouredBlocker", TileConst::ColoredBlocker},
    {"otherColouredBlocker", TileConst::OtherColoredBlocker},
};

/// Reads a level in the format of docs/levels.md, and refuses one that cannot work.
Level readLevel(const Json& source, int number);

} // namespace assetc
