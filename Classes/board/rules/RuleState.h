#pragma once

#include "board/rules/bomb/SpecialCoverLogic.h"
#include "board/rules/falling/FallingMap.h"
#include "board/rules/falling/Production.h"

#include <map>

/// What the rules keep between their calls. The board holds one, and only the rules touch it.
struct RuleState {
    /// By group: the special that it makes, None for a plain run. Lives for one match step, as does `mergeCells`.
    std::map<int, AnimalTypeConfig> groupKinds;
    std::map<int, IntCoord> mergeCells;
    /// By the origin of a plan.
    std::map<IntCoord, RafflesiaHits> rafflesiaHits;
    FallingMap fallingMap;
    Production production;
};
