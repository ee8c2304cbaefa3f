// The board's records of the levels.
#include "board/level/LevelDataManager.h"
#include "board/level/LevelMapManager.h"
#include "tests/support/FreshState.h"

namespace {

void reset()
{
    LevelDataManager::getInstance()->clear();
    LevelMapManager::getInstance()->clear();
}

const bool added = test::FreshState::add(test::FreshState::Layer::Board, reset);

} // namespace
