/*
 * Follows the map manager from loading a map, through building its layers and moving them with the
 * camera, to answering questions about the physics grid. createMapLayer() turns the loaded data
 * into nodes in a back and a front container, and doLogic() then applies the functions that move
 * layers. The tests change the manager's data directly through the fixture's map reference, so
 * such changes have to come before the layers are built. The manager must also cope when the data
 * or the scene goes away first.
 */
#include "engine/scene/Camera.h"
#include "tests/support/LogCapture.h"
#include "tests/vornCore/map/MapStage.h"
#include "vornCore/component/camera/GameCameraManager.h"

namespace {

using namespace test;
using engine::Node;
using engine::Vec2;
using testing::ElementsAre;
using enum cc::MulitLayerData::Property;

using MapManagerTest = MapStage;

TEST_F(MapManagerTest, ABadMapLeavesTheLoadedOne)
{
    const LogCapture log;
    // The last case fails only after the map itself has been read, so the loaded map may not be
    // replaced before all three files are in. The third must be refused before room is made for
    // about a billion cells.
    for (const char* notation : {"0001 'i' 0001 'b' 0001 0001 00 30 0000 00 0000",  // tiles of no width
                                 "0001 'i' 0001 'b' ffff ffff 40 30 0000 00 0000",  // a negative size
                                 "0001 'i' 0001 'b' 7fff 7fff 40 30 0001 00 0000",  // far more cells than bytes
                                 "0001 'i' 0001 'x' 0001 0001 40 30 0000 00 0000"}) // no build file
        EXPECT_FALSE(maps.initWithFile(folder.write("bad.map", bytes(notation)))) << notation;
    EXPECT_EQ(log.count("Failed"), 4);
    EXPECT_EQ(maps.getMapWidthByTile(), 3);
}

TEST_F(MapManagerTest, BuildsTheLayersIntoTwoContainers)
{
    std::vector<int> activated;
    maps.registerActiveLayerPropertyFunc([&](Node*, cc::MulitLayerData* data) { activated.push_back(data->index); });
    {
        const engine::RefPtr gone = Node::create();
        maps.registerActiveLayerPropertyFunc([&](Node*, cc::MulitLayerData*) { ADD_FAILURE() << "its owner is gone"; },
                                             gone.get());
    }
    // create() leaves the node in the release pool, so it is freed only here, and with it the
    // function it owns must drop out.
    engine::drainReleasePool();
    maps.createMapLayer(&scene());
    // Number 1 was of an unknown kind and layer 3 has no tiles, so neither gets a node.
    EXPECT_THAT(activated, ElementsAre(0, 2));
    EXPECT_EQ(maps.getMapLayerNode(0)->getParent()->getLocalZOrder(), -1000);
    EXPECT_EQ(maps.getMapLayerNode(2)->getParent()->getLocalZOrder(), 1000);
    EXPECT_EQ(maps.getMapLayerNode(3), nullptr);

    const Node& build = *maps.getMapLayerNode(2)->getChildren().at(0);
    // Column 2 starts at 2 * 64 = 128 and row 1 at 48 below the top. The offsets 5 and 6 go right
    // and down.
    EXPECT_EQ(build.getPosition(), Vec2(128 + 5, 1280 - 48 - 6));
    EXPECT_EQ(build.getRotation(), 90);
    // The file holds scales in percent: 50 and 200.
    EXPECT_EQ(Vec2(build.getScaleX(), build.getScaleY()), Vec2(0.5f, 2));
    EXPECT_EQ(build.getChildren().at(0)->getDisplayedColor(), engine::Color3B(255, 128, 0));
    // The piece is 32 by 16, and turned by 90 degrees 16 by 32. Half of that, 8 and 16, leads from
    // its corner at 10, 20 to its centre; y is negated because the file counts downwards.
    EXPECT_EQ(build.getChildren().at(0)->getPosition(), Vec2(10 + 8, -20 - 16));
}

TEST_F(MapManagerTest, TilesAndBuildPiecesTurnAlike)
{
    // Where the red and the green quarter end up, counted from the top left in reading order.
    constexpr std::pair<int, int> kQuarters[] = {{0, 1}, {2, 0}, {3, 2}, {1, 3}, {1, 0}, {2, 3}, {0, 2}, {3, 1}};
    cc::MulitLayerData& ground = fill(16, 1, {32, 32}, -1);
    // Pieces show the whole picture, as the tiles do, instead of its upper half.
    map.buildModules[0].rect = {0, 0, 32, 32};
    map.builds.clear();
    for (int code = 0; code < 8; ++code) {
        // Every second column stays empty, so that neighbours do not touch.
        ground.tiles[2 * code][0] = int16_t(code);
        map.builds.push_back({{{.transform = cc::TileTransform(code)}}});
        maps.creatAndAddBuild(nullptr, &scene(), 2 * code, 2, code);
    }
    maps.createMapLayer(&scene());
    screenshot("map-transforms");

    for (int code = 0; code < 8; ++code) {
        for (const int top : {1280, 1280 - 64}) {
            const auto at = [&](int quarter) {
                // Samples the centre of a 16 pixel quarter. For code 1 red is in quarter 2, so for
                // the tiles x is 64 + 8 = 72 and y is 1280 - 8 - 16 = 1256.
                return pixel(Vec2(64 * code + 8 + quarter % 2 * 16, top - 8 - quarter / 2 * 16));
            };
            EXPECT_THAT(at(kQuarters[code].first), looksLike(kRed)) << code << " at " << top;
            EXPECT_THAT(at(kQuarters[code].second), looksLike(kGreen)) << code << " at " << top;
        }
    }
}

TEST_F(MapManagerTest, StrayIndicesCostOnlyTheirPictures)
{
    const LogCapture log;
    map.layers[0].tiles[1] = {99, kSandTile};
    map.layers[1].objects.push_back({0, 0, 5});
    map.mapItems[4].moduleIndex = -3;
    map.modules[1].imageIndex = 7;
    map.builds[0].pieces[0].moduleIndex = 200;
    maps.createMapLayer(&scene());
    render();
    // Only tile 0 in the top left cell is left. The tile below it has lost its module, the sand
    // tiles have lost their image, and item 99 does not exist.
    EXPECT_EQ(inkBounds(), engine::Rect(0, 1280 - 48, 64, 48));
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(MapManagerTest, LayersOutlastAReloadAndGoWithTheirScene)
{
    map.layers[0].properties[kFollowCamera] = 0;
    maps.createMapLayer(&scene());
    // The nodes must not depend on the manager's data, which is emptied here while they are still
    // shown.
    map.clear();
    render();
    EXPECT_THAT(pixel({8, 1272}), looksLike(kRed));

    run(engine::Scene::create());
    step();
    // The manager must forget its nodes once their scene is freed, or these calls would touch dead
    // objects.
    EXPECT_FALSE(maps.getMapLayerNode(0) || maps.getBackContainer());
    maps.initWithFile("MAP/m.map");
    for (int time = 0; time < 2; ++time)
        maps.createMapLayer(&scene());
    maps.doLogic();
    // A second createMapLayer() replaces the first set of layers instead of stacking another on
    // it.
    EXPECT_EQ(maps.getBackContainer()->getChildrenCount(), 1);
    render();
    EXPECT_THAT(pixel({8, 1272}), looksLike(kRed));
}

TEST_F(MapManagerTest, PropertiesMoveALayerWithTheCamera)
{
    struct Case {
        std::map<int, int> properties;
        engine::Size map;
        Vec2 view;
        engine::Vec3 expected;
    };
    const engine::Size large{1720, 1780};
    // The large map leaves 1720 - 720 = 1000 to scroll across and 1780 - 1280 = 500 down. A
    // following layer adds the view to its own position, 10 + 300 = 310, is held within that
    // range, stays at 0 if the map is smaller than the screen, and ignores its depth. Parallax
    // drops the layer's own position: 300 of 1000 takes 30 of the 100 off, which leaves 270.
    const Case cases[] = {
        {{{kFollowCamera, 0}, {kDepth, -9}}, large, {300, -200}, {310, -220, 0}},
        {{{kFollowCamera, 0}}, large, {5000, -5000}, {1000, -500, 0}},
        {{{kFollowCamera, 0}}, {100, 100}, {300, -200}, {0, 0, 0}},
        {{{kParallaxX, 100}, {kDepth, -9}}, large, {300, -200}, {270, -200, -9}},
        {{{kParallaxX, 100}, {kParallaxY, 50}}, large, {5000, -200}, {900, -30, 0}},
        {{{kParallaxX, 100}, {kParallaxY, 50}}, kDesignSize, {0, 0}, {0, -50, 0}},
    };
    maps.createMapLayer(&scene());
    cc::GameCameraManager::getInstance().init(&scene());
    for (const Case& c : cases) {
        cc::MulitLayerData& data = fill(int(c.map.width) / 20, int(c.map.height) / 20, {20, 20}, -1);
        data.properties = c.properties;
        Node* layer = Node::create();
        layer->setPosition(10, -20);
        maps.activeLayerProperties(layer, &data);
        // The camera's position is the centre of the screen, half of 720 by 1280 beyond the corner
        // that view gives.
        scene().getDefaultCamera()->setPosition(c.view + Vec2(360, 640));
        maps.doLogic();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(layer->getPosition3D()[axis], c.expected[axis], 0.01) << "case " << &c - cases;
        step(); // frees the layer, whose function must not run again
    }
}

TEST_F(MapManagerTest, AnswersForThePhysicsGrid)
{
    // Column 70 / 64 = 1 and row 50 / 48 = 1, with y counted downwards.
    EXPECT_EQ(maps.getPhyDataValueByScenePosition({70, 50}), 11);
    // -1 must not be rounded into column 0, 192 and 96 are the first positions past the map, and
    // 1e30 does not fit an int.
    for (const Vec2& outside : {Vec2(-1, 5), Vec2(192, 5), Vec2(5, 96), Vec2(1e30f, 0)})
        EXPECT_EQ(maps.getPhyDataValueByScenePosition(outside), -1);
    EXPECT_EQ(maps.getPhyDataValueByTile(2, 0), 2);
    // Outside the grid a lookup by tile gives 0, where one by position gives -1.
    EXPECT_EQ(maps.getPhyDataValueByTile(3, 0), 0);

    // From row 3 the search climbs to row 1, but never to row 0.
    const std::pair<int8_t, float> surfaces[] = {{10, 48},       {15, 57.2375f}, {16, 87.7125f}, {17, 86.7625f},
                                                 {18, 56.2875f}, {19, 64},       {20, 80},       {9, 96}};
    for (const auto& [value, y] : surfaces) {
        // The point is in column 1, 80 - 64 = 16 pixels in. For 10 the surface is the top of row
        // 1, 48; 19 slopes down from there to 48 + 16 = 64, and 20 gives 96 - 16 = 80. 9 does not
        // count as ground, so the climb ends at the top of row 2, 96.
        map.physicsGrid[1] = {10, value, 10, 10};
        EXPECT_NEAR(maps.getPlanePositionInPhyTile({80, 150}), y, 0.001) << int(value);
    }
    map.clear();
    EXPECT_EQ(maps.getPlanePositionInPhyTile({80, 150}), 0);
}

} // namespace
