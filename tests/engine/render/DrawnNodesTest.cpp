/*
 * Draws one node at a time and checks single pixels just inside and outside its edges. The sprite
 * and timer tests share a picture with a different colour in each quarter, so a flip, a crop or a
 * wrong sweep shows as a changed list of four colours. The nodes are kept while their properties
 * change, so a check also depends on the calls before it.
 */
#include "engine/scene/drawn/DrawNode.h"
#include "engine/scene/drawn/NineSliceSprite.h"
#include "engine/scene/drawn/ProgressTimer.h"
#include "engine/scene/drawn/RibbonTrail.h"
#include "tests/support/stage/AssetStage.h"

using namespace engine;
using namespace test;

namespace {

class DrawnNodesTest : public GLStage {
public:
    /// The colours in the quarters of the square from (0, 0) to (100, 100), in reading order.
    std::vector<Color4B> renderQuarters()
    {
        render();
        // y points up in the scene, so the upper row at y 75 comes first.
        return {pixel({25, 75}), pixel({75, 75}), pixel({25, 25}), pixel({75, 25})};
    }

    Sprite* quarteredSprite() { return Sprite::createWithTexture(Texture2D::create(quartered(100))); }
};

TEST_F(DrawnNodesTest, SpriteFlipsAndShowsPartsOfItsTexture)
{
    Sprite* sprite = add(quarteredSprite());
    sprite->setPosition(50, 50);
    EXPECT_EQ(renderQuarters(), std::vector({kRed, kGreen, kBlue, kWhite}));
    sprite->setFlippedX(true);
    EXPECT_EQ(renderQuarters(), std::vector({kGreen, kRed, kWhite, kBlue}));
    sprite->setFlippedY(true);
    EXPECT_EQ(renderQuarters(), std::vector({kWhite, kBlue, kGreen, kRed}));

    // Picture coordinates start at the top left, so this is the green quarter. Both flips are
    // still on, but cannot show in a single colour.
    sprite->setTextureRect({50, 0, 50, 50});
    sprite->setContentSize({100, 100});
    EXPECT_EQ(renderQuarters(), std::vector(4, kGreen));
}

TEST_F(DrawnNodesTest, NineSliceKeepsItsBordersUntilTheyDoNotFit)
{
    Image picture(30, 30, kRed);
    // Leaves borders of 4 on the left, 30 - 4 - 20 = 6 on the right, 14 at the top and 30 - 14 -
    // 10 = 6 at the bottom.
    picture.paste({20, 10, kGreen}, 4, 14);
    Texture2D* texture = Texture2D::create(picture);
    // Linear filtering would mix red and green along the seams and spoil the exact colours.
    texture->setFilter(TextureFilter::Nearest);
    NineSliceSprite* panel = add(NineSliceSprite::createWithSpriteFrame(SpriteFrame::create(texture, {0, 0, 30, 30})));
    panel->setAnchorPoint({});
    panel->setCapInsets({4, 14, 20, 10});
    panel->setContentSize({300, 200});
    render();
    EXPECT_EQ(inkBounds(), Rect(0, 0, 300, 200));
    // The centre runs from x 4 to 300 - 6 = 294 and from y 6 to 200 - 14 = 186. The pixels tested
    // lie right on either side of these seams.
    for (const Vec2& inside : {Vec2(4, 6), Vec2(293, 185)})
        EXPECT_EQ(pixel(inside), kGreen);
    for (const Vec2& border : {Vec2(3, 100), Vec2(294, 100), Vec2(100, 5), Vec2(100, 186)})
        EXPECT_EQ(pixel(border), kRed);

    // The side borders need 4 + 6 = 10 but get 5, so they have to shrink.
    panel->setContentSize({5, 200});
    render();
    EXPECT_EQ(inkBounds(), Rect(0, 0, 5, 200));
    EXPECT_EQ(pixel({2, 100}), kRed);
}

TEST_F(DrawnNodesTest, ProgressTimerUncoversThePictureWithoutSqueezingIt)
{
    using enum ProgressTimer::Type;
    // A radial sweep starts at the top and runs clockwise: 25 uncovers the upper right quarter,
    // and 75 leaves out the upper left one. A percentage of 150 counts as full. A bar grows from
    // its midpoint along the axis of its rate, so {1, 0} with {1, 0} uncovers the right half.
    const struct {
        ProgressTimer::Type type;
        float percentage;
        bool reverse;
        Vec2 midpoint, rate;
        std::vector<Color4B> quarters;
    } cases[] = {
        {Radial, 0, false, {.5f, .5f}, {}, {kBlack, kBlack, kBlack, kBlack}},
        {Radial, 25, false, {.5f, .5f}, {}, {kBlack, kGreen, kBlack, kBlack}},
        {Radial, 75, false, {.5f, .5f}, {}, {kBlack, kGreen, kBlue, kWhite}},
        {Radial, 75, true, {.5f, .5f}, {}, {kRed, kBlack, kBlue, kWhite}},
        {Radial, 150, false, {.5f, .5f}, {}, {kRed, kGreen, kBlue, kWhite}},
        {Bar, 50, false, {0, 0}, {1, 0}, {kRed, kBlack, kBlue, kBlack}},
        {Bar, 50, false, {1, 0}, {1, 0}, {kBlack, kGreen, kBlack, kWhite}},
        {Bar, 50, false, {0, 1}, {0, 1}, {kRed, kGreen, kBlack, kBlack}},
    };
    ProgressTimer* timer = add(ProgressTimer::create(quarteredSprite()));
    timer->setPosition(50, 50);
    // One timer serves all the cases, so each sets all five properties and inherits nothing from
    // the case before.
    for (const auto& c : cases) {
        timer->setType(c.type);
        timer->setPercentage(c.percentage);
        timer->setReverseDirection(c.reverse);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        EXPECT_EQ(renderQuarters(), c.quarters) << "case " << &c - cases;
    }
}

TEST_F(DrawnNodesTest, DrawNodeOutlinesAndFills)
{
    DrawNode* shapes = add(DrawNode::create(4));
    shapes->drawRect({10, 10}, {90, 90}, {0, 1, 0, 1});
    render();
    // The line of width 4 lies half on each side: 10 - 2 = 8 to 90 + 2 = 92.
    EXPECT_EQ(inkBounds(), Rect(8, 8, 84, 84));
    EXPECT_EQ(pixel({8, 8}), kGreen);
    EXPECT_EQ(pixel({50, 50}), kBlack);

    shapes->clear();
    shapes->drawSolidCircle({50, 50}, 40, {1, 0, 0, 0.5f}, 7);
    render();
    // Half red over black gives 128 where a pixel is covered once; an overlap within the fill
    // would blend it again to about 192.
    for (const Vec2& inside : {Vec2(30, 50), Vec2(70, 55), Vec2(70, 45), Vec2(50, 75), Vec2(50, 25)})
        EXPECT_THAT(pixel(inside), looksLike({128, 0, 0, 255}));
    EXPECT_EQ(pixel({12, 12}), kBlack);
}

TEST_F(DrawnNodesTest, RibbonTrailsBehindItsNodeAndFadesAway)
{
    RibbonTrail* trail = add(RibbonTrail::create(1, 3, 40, {255, 0, 0}, Texture2D::create(Image(2, 2, kWhite))));
    for (int x = 100; x <= 400; x += 10) {
        trail->setPosition(x, 200);
        step();
    }
    render();
    EXPECT_EQ(inkBounds(), Rect(100, 180, 300, 40));
    // The oldest end has lost half its opacity in the 30 steps since it was laid.
    EXPECT_THAT(pixel({101, 200}), looksLike({128, 0, 0, 255}));
    EXPECT_THAT(pixel({399, 200}), looksLike(kRed));
    stepSeconds(1.1f);
    render();
    EXPECT_TRUE(inkBounds().isEmpty());
}

} // namespace
