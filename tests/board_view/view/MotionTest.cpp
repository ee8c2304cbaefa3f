#include "board_view/motion/MultiProgressFromTo.h"
#include "board_view/motion/MultiProgressTimer.h"
#include "board_view/motion/QuBezierTo.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/drawn/ProgressTimer.h"
#include "tests/support/stage/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using Direction = MultiProgressTimer::Direction;
using testing::ElementsAre;

namespace {

class Motion : public test::Stage {
protected:
    /// Segments 100, 100 and 50 long with shares of 40, 40 and 20.
    MultiProgressTimer* createBar(Direction direction)
    {
        Texture2D* texture = Texture2D::create(Image(100, 100, {255, 255, 255, 255}));
        for (const int side : {100, 50})
            SpriteFrameCache::getInstance().addSpriteFrame(
                SpriteFrame::create(texture, {0, 0, float(side), float(side)}), std::to_string(side));
        const auto segment = [this](const char* frame, float share, int number) {
            return MultiProgressTimer::SubProgressConfig{frame, share, [=, this] { filled.push_back(number); }};
        };
        head = Node::create();
        return add(MultiProgressTimer::create({segment("100", 40, 1), segment("100", 40, 2), segment("50", 20, 3)},
                                              direction, head));
    }

    static std::vector<float> fillsOf(const Node& bar)
    {
        std::vector<float> fills;
        for (Node* child : bar.getChildren())
            if (auto* segment = dynamic_cast<ProgressTimer*>(child))
                fills.push_back(segment->getPercentage());
        return fills;
    }

    Node* head = nullptr;
    std::vector<int> filled;
};

TEST_F(Motion, AnArcBulgesToItsSideAndEndsOnItsTarget)
{
    for (const bool side : {true, false}) {
        Node* node = add(Node::create());
        node->setPosition(10, 20);
        node->runAction(QuBezierTo::create(1, {110, 20}, side, 40));
        step(15);
        EXPECT_NEAR(node->getPositionX(), 10 + 27 / 64.f * 9 + 9 / 64.f * 91 + 100 / 64.f, 0.01);
        step(15);
        EXPECT_NEAR(node->getPositionY(), side ? 50 : -10, 0.01);
        step(30);
        EXPECT_NEAR(node->getPositionX(), 110, 0.01);
        EXPECT_NEAR(node->getPositionY(), 20, 0.01);
    }

    Node* still = add(Node::create());
    still->runAction(QuBezierTo::create(1, {0, 0}, true, 0));
    step(30);
    EXPECT_EQ(still->getPosition(), Vec2(0, 0));
}

TEST_F(Motion, SegmentsFillInTurnAndEachIsAnnouncedOnce)
{
    MultiProgressTimer* bar = createBar(Direction::Right);
    EXPECT_EQ(bar->getContentSize(), Size(250, 100));
    bar->setPercentage(50);
    EXPECT_THAT(fillsOf(*bar), ElementsAre(100, 25, 0));
    EXPECT_EQ(head->getPositionX(), 125);

    bar->setPercentage(30);
    EXPECT_THAT(fillsOf(*bar), ElementsAre(75, 25, 0));
    bar->setPercentage(100);
    EXPECT_THAT(fillsOf(*bar), ElementsAre(100, 100, 100));
    EXPECT_THAT(filled, ElementsAre(1, 2));
    bar->setPercentage(101);
    EXPECT_THAT(filled, ElementsAre(1, 2, 3));
}

TEST_F(Motion, ABarThatFillsDownwardsStartsAtItsLastSegment)
{
    MultiProgressTimer* bar = createBar(Direction::Down);
    bar->runAction(MultiProgressFromTo::create(1, 60, 0)->reverse());
    step(30);
    EXPECT_NEAR(bar->getPercentage(), 30, 0.01);
    EXPECT_THAT(filled, ElementsAre(3));
    EXPECT_NEAR(head->getPositionY(), 175, 0.01);
}

} // namespace
