#include "engine/io/FileUtils.h"
#include "tests/support/Paths.h"
#include "vornCore/component/action/ActionCreatorRegistry.h"
#include "vornCore/component/action/GameActionLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(ShippedActions, AllBuildAndThoseThatCodeNamesExist)
{
    engine::FileUtils::setAssetRoot(test::buildPath("Resources"));
    auto& library = cc::GameActionLibrary::getInstance();
    ASSERT_TRUE(library.initWithFile("gameaction.bin"));
    cc::ActionCreatorRegistry::getInstance().init();

    for (int id = 0; library.hasGameAction(id); ++id)
        EXPECT_EQ(library.getGameActionBy(id) != nullptr, library.getFile().gameActions[id].action.hasAction) << id;
    for (int id : {26, 35, 57, 70, 260, 269})
        EXPECT_NE(library.getGameActionBy(id), nullptr) << id;
    engine::drainReleasePool();
}

} // namespace
