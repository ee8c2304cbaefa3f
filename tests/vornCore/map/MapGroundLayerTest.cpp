/*
 * Checks the two ground layers: the one the manager creates, which draws one picture and skips
 * what is out of view, and the plain one, which is created and initialised by hand and draws
 * several pictures. Most tests replace the map with fill(), add a layer for it and then look at
 * its quads or at the rendered pixels. The map has to be filled before the layer is made from it.
 */
#include "vornCore/component/map/MapGroundLayer.h"

#include "engine/scene/Camera.h"
#include "tests/vornCore/map/MapStage.h"
#include "vornCore/component/camera/GameCameraManager.h"
#include "vornCore/component/map/MapGroundLayerCheckDirty.h"

namespace {

using namespace test;
using engine::Vec2;
using engine::Vec3;

class MapGroundLayerTest : public MapStage {
protected:
    cc::MapGroundLayerCheckDirty* addCulled()
    {
        // The cast holds as long as layer 0 is a ground layer, for which the manager creates this
        // type.
        return static_cast<cc::MapGroundLayerCheckDirty*>(add(maps.createMapLayerByIndex(0)));
    }

    // Renders a new frame on each call, so changes to the camera or the layer show in the next
    // count.
    long countBarePixels() { return std::ranges::count(render().pixels(), kBlack); }
};

TEST_F(MapGroundLayerTest, QuadsSitInTheirCellsAndSampleHalfATexelIn)
{
    cc::MulitLayerData& ground = fill(20, 10, {32, 32}, -1);
    ground.tiles[0][0] = 0;
    ground.tiles[3][9] = 4;
    auto* layer = addCulled();
    layer->updateTotalQuads();

    EXPECT_EQ(layer->getContentSize(), engine::Size(640, 320));
    const auto& quads = layer->getMesh()->getQuads();
    EXPECT_EQ(quads.at(0).bottomLeft.position, Vec3(0, 288, 0));
    // Column 3 starts at 96, but tile 4 is transformed so that this corner lands on the right
    // edge, 96 + 32 = 128. Empty cells make no quad, hence index 1.
    EXPECT_EQ(quads.at(1).bottomLeft.position, Vec3(128, 0, 0));
    // The picture is 32 texels wide, so half a texel is 0.5 / 32 = 1 / 64.
    EXPECT_EQ(quads.at(1).bottomLeft.texCoords, Vec2(1, 63) / 64.f);
}

TEST_F(MapGroundLayerTest, FiltersItsPictureAsTheManagerSays)
{
    for (const bool smooth : {false, true}) {
        cc::MapManager::sUseAntialiasTextures_ = smooth;
        addCulled()->updateTotalQuads();
        EXPECT_EQ(map.textures["quarters"]->getFilter() == engine::TextureFilter::Linear, smooth);
    }
}

TEST_F(MapGroundLayerTest, OnlyThePlainLayerDrawsSeveralImages)
{
    map.layers[0].tiles[0][0] = kSandTile; // the first in the layer, but not the least
    const Vec2 sand(8, 88), quarters(8, 40);
    // The manager hangs its layer from the top of the screen; at the origin it lines up with the
    // plain layer.
    addCulled()->setPosition(0, 0);
    auto* plain = add(cc::MapGroundLayer::create());
    plain->init(&map.layers[0]);
    plain->setPositionX(300);
    screenshot("map-ground");

    EXPECT_THAT(pixel(sand), looksLike(kBlack));
    EXPECT_THAT(pixel(quarters), looksLike(kGreen));
    EXPECT_THAT(pixel(sand + Vec2(300, 0)), looksLike(kYellow));
    EXPECT_THAT(pixel(quarters + Vec2(300, 0)), looksLike(kGreen));
    // Images are listed in the order the tiles first use them: sand is 1, quarters 0.
    EXPECT_THAT(plain->getUsedImages(), testing::ElementsAre(1, 0));

    cc::MulitLayerData& sparse = fill(8, 8, {32, 32}, -1);
    sparse.tiles[5][3] = sparse.tiles[2][4] = 0;
    plain->init(&sparse);
    // First and last column, then first and last row, all inclusive. A second init() replaces the
    // earlier bounds.
    EXPECT_EQ(plain->getBounds(), (cc::CellBounds{2, 5, 3, 4}));
}

TEST_F(MapGroundLayerTest, TakesItsOwnTintButNotItsParents)
{
    fill(1, 1, {64, 64}, kSandTile);
    auto* layer = addCulled();
    layer->setColor({255, 0, 0});
    layer->setOpacity(128);
    scene().setCascadeOpacityEnabled(true);
    scene().setOpacity(10);
    render();
    // Yellow times red leaves red, and opacity 128 over black gives 128. With the parent's opacity
    // of 10 it would be about 5.
    EXPECT_THAT(pixel({30, 1250}), looksLike({128, 0, 0, 255}));
}

TEST_F(MapGroundLayerTest, DrawsWhatIsInViewRightUpToTheEdges)
{
    fill(200, 200, {40, 40}, kSandTile); // more quads than 16 bits can index
    auto* layer = addCulled();
    EXPECT_EQ(countBarePixels(), 0) << "without a game camera";

    auto& camera = cc::GameCameraManager::getInstance();
    camera.init(&scene());
    for (const Vec3& view : {Vec3(1013, -2007, 1), Vec3(7021, -5511, 1), Vec3(4003, -4009, 0.5f)}) {
        camera.getCamera()->setPosition(Vec2(view));
        camera.setCameraScaleTo(view.z);
        EXPECT_EQ(countBarePixels(), 0) << view.x;
        // The view holds 720 / 40 = 18 columns and 1280 / 40 = 32 rows, and one more of each where
        // its edges cut through tiles. At scale 0.5 it shows twice as much each way, so up to 37 *
        // 65 quads.
        EXPECT_LE(layer->getMesh()->getShownCount(), (18 / view.z + 1) * (32 / view.z + 1));
    }
    // Distance and rotation change which tiles the screen covers, so a range computed for a flat,
    // upright layer would leave gaps.
    layer->setPositionZ(-500);
    layer->setRotation(3);
    recreateContext();
    EXPECT_EQ(countBarePixels(), 0) << "far away, turned, and in a new context";

    camera.getCamera()->setPosition(-9000, 0);
    render();
    EXPECT_EQ(drawCalls(), 0);
}

TEST_F(MapGroundLayerTest, AnOblongTileOnItsSideShowsBeyondItsCell)
{
    fill(1, 1, {64, 48}, 3);
    addCulled()->setPosition(0, -50);
    render();
    // On its side the tile is 48 wide and 64 high. Its cell ends at 48 - 50 = -2, below the
    // screen, but the picture reaches 64 - 50 = 14, so culling by cells alone would lose it.
    EXPECT_EQ(inkBounds(), engine::Rect(0, 0, 48, 14));
}

TEST_F(MapGroundLayerTest, ThePlainLayerDrawsMoreQuadsThan16BitsIndex)
{
    // 144 * 256 = 36864 quads have 147456 corners, while 16 bits tell 65536 apart. The tiles cover
    // the 720 by 1280 screen exactly.
    add(cc::MapGroundLayer::create())->init(&fill(144, 256, {5, 5}, kSandTile));
    EXPECT_EQ(countBarePixels(), 0);
}

} // namespace
