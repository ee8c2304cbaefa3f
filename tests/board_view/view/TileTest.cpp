#include "board_view/effects/Effects.h"
#include "board_view/tiles/LinkedItemAnimation.h"
#include "board_view/tiles/TileCharacter.h"
#include "board_view/tiles/TileCrystal.h"
#include "board_view/tiles/TileDigBlock.h"
#include "board_view/tiles/TileNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/Skeleton.h"
#include "engine/rig/data/Animation.h"
#include "engine/rig/data/SkeletonData.h"
#include "engine/scene/drawn/Sprite.h"
#include "tests/board_view/support/ViewedLevel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/Stage.h"
#include "vornCore/component/animation/Rig.h"

#include <gmock/gmock.h>

#include <filesystem>

using engine::Node;
using engine::Vec2;
using testing::Each;
using testing::ElementsAre;

namespace {

class Tiles : public test::Stage {
protected:
    Tiles() { test::loadBoardResources(); }

    /// The animations that a tile's last skeleton plays in the next five seconds.
    std::vector<std::string> watch(const Node& tile)
    {
        std::vector<std::string> names;
        for (int frame = 0; frame < 5 * 60; ++frame, step()) {
            const auto& rig = dynamic_cast<const cc::Rig&>(*tile.getChildren().back());
            if (const std::string& name = rig.getState()->current(0)->animation().name;
                names.empty() || name != names.back())
                names.push_back(name);
        }
        return names;
    }

    /// What each layer of a dig block shows, from the bottom up: a frame's name, or a skeleton's and its animation's.
    static std::vector<std::string> layersOf(const Node& block)
    {
        std::vector<std::string> looks;
        for (const Node* layer : block.getChildren()) {
            if (const auto* rig = dynamic_cast<const cc::Rig*>(layer))
                looks.push_back(std::filesystem::path(rig->getSkeleton()->data().path).stem().string() + " " +
                                rig->getState()->current(0)->animation().name);
            else
                looks.push_back(frameNameOf(dynamic_cast<const engine::Sprite&>(*layer)));
        }
        return looks;
    }
    static std::string frameNameOf(const engine::Sprite& sprite)
    {
        for (const char* name : {"cloud_0", "cloud_1"}) {
            const auto* frame =
                engine::SpriteFrameCache::getInstance().findSpriteFrame(engine::format("bubbles/%s.png", name));
            if (frame && frame->getTexture() == sprite.getTexture() && frame->getRect() == sprite.getTextureRect())
                return name;
        }
        return "another";
    }

    int calls = 0;
    const Completion count = [this] { ++calls; };
};

TEST_F(Tiles, ARoostPlaysItsStepsInTurnAndThenStartsOver)
{
    TileRoost* roost = add(TileRoost::create(2, 0));
    roost->playUpgradeAnimation(1);
    roost->playUpgradeAnimation(1);
    EXPECT_THAT(watch(*roost), ElementsAre("change_01to02", "change_02to03", "stand_03"));

    roost->playUpgradeAnimation(2);
    roost->playReplaceAnimation(count);
    EXPECT_THAT(watch(*roost), ElementsAre("change_03to04", "change_04to05", "change_05to01", "stand_01"));
    EXPECT_EQ(calls, 1);
}

TEST_F(Tiles, ASecondReturnRequestStartsTheReturnOver)
{
    TileRoost* roost = add(TileRoost::create(2, 3));
    int firstCalls = 0;
    roost->playReplaceAnimation([&] { ++firstCalls; });
    step(20);
    roost->playReplaceAnimation(count);
    const engine::rig::TrackEntry* entry =
        dynamic_cast<const cc::Rig&>(*roost->getChildren().back()).getState()->current(0);
    EXPECT_EQ(entry->animation().name, "change_03to01");
    EXPECT_LT(entry->time(), 2 * engine::kFrameTime);
    EXPECT_THAT(watch(*roost), ElementsAre("change_03to01", "stand_01"));
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tiles, WhatIsMissingIsReportedAndCallsBackAtOnce)
{
    test::LogCapture log;
    TileRoost* roost = add(TileRoost::create(9, 3));
    roost->playUpgradeAnimation(2);
    roost->playReplaceAnimation(count);
    EXPECT_EQ(effects::createPassingRig("zombie", "waltz", count), nullptr);
    effects::removedWhenOver(effects::createPlayer("unheard_of"), count);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(engine::getMissingAssetCount(), 3);
    EXPECT_EQ(TileCrystal::create(AnimalTypeConfig::Wrap)->getChildrenCount(), 0);
}

TEST_F(Tiles, DigBlocksStackALayerForEachLevelAndTakeThemFromTheTop)
{
    TileDigGround* ground = add(TileDigGround::create(3));
    TileDigJewel* jewel = add(TileDigJewel::create(3));
    EXPECT_THAT(layersOf(*ground), ElementsAre("cloud_0", "cloud_1", "cloud_1"));
    EXPECT_THAT(layersOf(*jewel), Each("mineral rock_lv01s1"));
    ASSERT_EQ(jewel->getChildrenCount(), 3);

    // Ground goes at once; a jewel's layer crumbles first, shown even if it was hidden.
    ground->changeLevel(2, count);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(layersOf(*ground), ElementsAre("cloud_0", "cloud_1"));
    jewel->getChildren().back()->setVisible(false);
    jewel->changeLevel(2, count);
    EXPECT_TRUE(jewel->getChildren().back()->isVisible());
    EXPECT_EQ(layersOf(*jewel).back(), "mineral rock_lv01s_00");
    step();
    EXPECT_EQ(calls, 1);
    stepSeconds(1);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(layersOf(*jewel), ElementsAre("mineral rock_lv01s1", "mineral rock_lv01s1"));

    for (int level = 1; level >= 0; --level) {
        for (TileDigBlock* block : std::initializer_list<TileDigBlock*>{ground, jewel})
            block->changeLevel(level, count);
        stepSeconds(1);
        EXPECT_EQ(ground->getChildrenCount() + jewel->getChildrenCount(), 2 * level);
    }
    EXPECT_EQ(calls, 6);

    // Where no layer is left to take, the answer comes at once.
    ground->changeLevel(-1, count);
    jewel->playRainbowDisappearAnimation(count);
    jewel->playDripbombAnimation(count);
    EXPECT_EQ(calls, 9);
}

TEST_F(Tiles, AGemShowsItsMarkAndThenWearsIt)
{
    TileCharacter* gem = add(TileCharacter::create(3));
    gem->playColumnShowAnimation();
    EXPECT_THAT(watch(*gem), ElementsAre("gem_type02_show", "gem_type02_stand"));
    gem->playWrapAnimation();
    EXPECT_THAT(watch(*gem), ElementsAre("gem_type03_stand"));
}

TEST_F(Tiles, PortalsLieOnTheEdgesThatItemsCross)
{
    /// The exit comes first; only a plain portal's two are tagged.
    const auto expectEdges = [](const Node& portals, Vec2 exit, Vec2 entrance, bool tagged) {
        ASSERT_EQ(portals.getChildrenCount(), 2);
        for (const auto& [portal, tag, place] :
             {std::tuple{portals.getChildren()[0], LinkedItemAnimation::kExitTag, exit},
              {portals.getChildren()[1], LinkedItemAnimation::kEntranceTag, entrance}}) {
            EXPECT_EQ(portal->getPosition(), place);
            EXPECT_EQ(portal->getRotation(), place.x != 0 ? 90 : 0);
            EXPECT_EQ(portal->getTag(), tagged ? tag : Node::kNoTag);
        }
    };
    expectEdges(*LinkedItemAnimation::createPortal(3, 71), {0, 35}, {0, -35}, true);
    expectEdges(*LinkedItemAnimation::createPortal(3, 70, TileConst(134)), {0, -35}, {-35, 0}, false);
    expectEdges(*LinkedItemAnimation::createPortal(3, 70, TileConst(139)), {35, 0}, {0, 35}, false);
    EXPECT_EQ(LinkedItemAnimation::createPortal(1, 70)->getChildByTag(LinkedItemAnimation::kEntranceTag), nullptr);
    EXPECT_EQ(LinkedItemAnimation::createPortal(5, 70)->getChildrenCount(), 0);
}

TEST_F(Tiles, OverlappingShakesPutTheNodeBack)
{
    Node* node = add(Node::create());
    effects::shakeNode(node, 0.5f);
    step(10);
    EXPECT_NE(node->getPosition(), Vec2(0, 0));
    effects::shakeNode(node, 0.5f);
    stepSeconds(1);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

} // namespace
