/*
 * Checks the game action table that the build itself produced, not one made for a test. The first
 * test walks each tree and looks up the sounds and particle groups it names. The second builds
 * every action in the table. Both load into the game's singletons, after the asset root is set to
 * the build's resources, since the file names are relative to it.
 */
#include "engine/io/FileUtils.h"
#include "tests/support/Paths.h"
#include "vornCore/component/action/ActionCreatorRegistry.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"

#include <gtest/gtest.h>

namespace {

/// The compiler takes these names on trust, and a wrong one would only be silent.
void expectNamedAssetsExist(const cc::ActionFile& file, const cc::ActionData& node)
{
    // A child without a type has no schema; the empty one used in its place has no name and so
    // matches neither branch.
    const std::string& type = cc::orEmpty(cc::elementAt(file.schema, node.type)).name;
    const std::string& name = file.strings[cc::orEmpty(cc::elementAt(node.parameters, 0))];
    // An empty name is allowed for playMusic, where it stops the music and stands for no file.
    if (type == "playSound" || (type == "playMusic" && !name.empty())) {
        EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(name)) << name;
    } else if (type == "playParticles") {
        EXPECT_TRUE(cc::ExtendParticleDataManager::getInstance().groups.contains(name)) << name;
    }
    for (const cc::ActionData& child : node.children)
        expectNamedAssetsExist(file, child);
}

TEST(ShippedActions, NameOnlySoundsAndParticlesThatExist)
{
    engine::FileUtils::setAssetRoot(test::buildPath("Resources"));
    auto& library = cc::GameActionLibrary::getInstance();
    ASSERT_TRUE(library.initWithFile("gameaction.bin"));
    ASSERT_TRUE(cc::ExtendParticleDataManager::getInstance().initWithFile("ParticleEx/particle.bin"));
    for (const cc::ControlActionData& gameAction : library.getFile().gameActions)
        expectNamedAssetsExist(library.getFile(), gameAction.action);
}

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
    // No Stage steps the Director here, so the release pool is emptied by hand.
    engine::drainReleasePool();
}

} // namespace
