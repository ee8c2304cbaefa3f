#include "engine/action/Actions.h"

#include "tests/support/stage/Stage.h"

#include <glm/geometric.hpp>

using namespace engine;
using namespace engine::act;

namespace {

constexpr float frames(int count)
{
    return float(count) * kFrameTime;
}

struct ActionTest : test::Stage {
    Action* note(char c)
    {
        return call([this, c] { trace += c; });
    }
    void expectAt(Vec2 expected) const
    {
        EXPECT_LT(glm::distance(node->getPosition(), expected), 0.01f)
            << node->getPositionX() << ", " << node->getPositionY();
    }

    RefPtr<Node> node = add(Node::create());
    std::string trace;
};

TEST_F(ActionTest, PathsPassTheirMiddleReachTheirEndAndReverse)
{
    const struct {
        const char* name;
        RefPtr<Action> action;
        Vec2 middle, end;
        bool reversible;
    } cases[] = {
        {"moveTo", moveTo(1, {30, 50}), {20, 30}, {30, 50}, false},
        {"moveBy", moveBy(1, {30, 50}), {25, 35}, {40, 60}, true},
        {"jumpTo", jumpTo(1, {30, 10}, 40, 1), {20, 50}, {30, 10}, false},
        {"jumpBy", jumpBy(1, {30, 0}, 40, 2), {25, 10}, {40, 10}, true},
        {"bezierTo", bezierTo(1, {10, 90}, {90, 90}, {90, 10}), {50, 70}, {90, 10}, false},
        {"bezierBy", bezierBy(1, {0, 80}, {80, 80}, {80, 0}), {50, 70}, {90, 10}, true},
        {"splineTo", splineTo(1, {{0, 0}, {5, 70}, {9, 3}}), {5, 70}, {9, 3}, false},
        {"splineBy", splineBy(1, {{0, 0}, {5, 70}, {9, 3}}, 0.5f), {15, 80}, {19, 13}, true},
        {"ease", ease(Ease::QuadIn, moveBy(1, {40, 0})), {20, 10}, {50, 10}, true},
        {"sequence", sequence({moveBy(0.25f, {4, 0}), nullptr, moveBy(0.75f, {0, 9})}), {14, 13}, {14, 19}, true},
        {"spawn", spawn({moveBy(0.25f, {4, 0}), moveBy(1, {0, 8})}), {14, 14}, {14, 18}, true},
        {"repeat", repeat(moveBy(0.2f, {2, 0}), 5), {15, 10}, {20, 10}, true},
    };
    for (const auto& [name, action, middle, end, reversible] : cases) {
        SCOPED_TRACE(name);
        node->setPosition(10, 10);
        node->runAction(action->clone());
        step(30);
        expectAt(middle);
        step(30);
        expectAt(end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
        ASSERT_EQ(node->runAction(action->reverse()) != nullptr, reversible);
        step(60);
        expectAt(reversible ? Vec2(10, 10) : end);
    }
}

TEST_F(ActionTest, PropertiesBlendFromWhereTheyAre)
{
    node->setScale(2);
    node->setRotation(350);
    node->setOpacity(100);
    node->runAction(spawn({scaleBy(1, 2, 3), rotateTo(1, 10), fadeOut(1), tintBy(1, -100, 0, 50), skewTo(1, {20, 0})}));
    step(30);
    EXPECT_NEAR(node->getScaleY(), 4, 1e-3);
    EXPECT_NEAR(std::remainder(node->getRotation(), 360), 0, 1e-3);
    EXPECT_EQ(node->getOpacity(), 50);
    EXPECT_EQ(node->getColor(), Color3B(205, 255, 255));
    step(30);
    EXPECT_EQ(node->getRotation(), 10);
    EXPECT_EQ(node->getSkew(), Vec2(20, 0));
}

TEST_F(ActionTest, ConcurrentMovesAddUp)
{
    node->runAction(moveBy(0.5f, {10, 0}));
    node->runAction(jumpBy(0.25f, {5, 7}, 30, 2));
    step(30);
    expectAt({15, 7});
}

TEST_F(ActionTest, ZeroDurationsFinishAndRunWhatFollows)
{
    node->runAction(sequence({note('a'), moveBy(0, {3, 0}), ease(Ease::BackOut, delay(0)), repeat(note('b'), 2),
                              repeat(note('x'), 0), delay(frames(2)), note('c')}));
    step();
    EXPECT_EQ(trace, "abb");
    expectAt({3, 0});
    step();
    EXPECT_EQ(trace, "abbc");
}

TEST_F(ActionTest, EveryEaseWrapsASequenceWithoutRepeatingItsCalls)
{
    for (int curve = 0; curve <= int(Ease::RateInOut); ++curve) {
        SCOPED_TRACE(curve);
        trace.clear();
        node->setPosition(0, 0);
        node->runAction(
            ease(Ease(curve), sequence({moveBy(0.45f, {10, 0}), note('a'), moveBy(0.05f, {0, 10}), note('b')})));
        step(30);
        expectAt({10, 10});
        EXPECT_EQ(trace, "ab");
    }
}

TEST_F(ActionTest, EasesHaveTheirShapes)
{
    const std::tuple<Ease, float, float> points[] = {
        {Ease::SineOut, 0.5f, 0.7071f}, {Ease::CubicInOut, 0.25f, 0.0625f}, {Ease::QuintIn, 0.5f, 0.03125f},
        {Ease::ExpoOut, 0.1f, 0.5f},    {Ease::CircIn, 0.6f, 0.2f},         {Ease::ElasticOut, 0.15f, 1.3536f},
        {Ease::BackIn, 0.42f, -0.1f},   {Ease::BounceOut, 6 / 11.f, 0.75f}, {Ease::BounceIn, 7 / 11.f, 0}};
    for (const auto& [curve, t, expected] : points)
        EXPECT_NEAR(applyEase(curve, t), expected, 1e-3) << int(curve);

    node->runAction(ease(Ease::BackOut, sequence({delay(0.1f), moveBy(0.9f, {9, 0})})));
    step(35);
    EXPECT_NEAR(node->getPositionX(), 10, 0.01);
}

TEST_F(ActionTest, RepeatingForEverKeepsTimeAlsoAtTheEndOfASequence)
{
    node->runAction(sequence({note('s'), repeatForever(sequence({moveBy(0.025f, {1, 0}), note('r')}))}));
    step(600);
    expectAt({400, 0});
    EXPECT_EQ(trace, "s" + std::string(400, 'r'));

    node->stopAllActions();
    trace.clear();
    node->runAction(repeatForever(note('i')));
    step(3);
    EXPECT_EQ(trace, "iii");
}

TEST_F(ActionTest, ACallMayRemoveItsNodeOrStartOtherActions)
{
    const WeakPtr<Node> doomed = add(Node::create());
    doomed->runAction(sequence({removeSelf(), note('a'), delay(frames(1)), note('x')}));
    doomed->runAction(note('x'));
    node->runAction(sequence({call([this] {
                                  node->stopAllActions();
                                  node->runAction(note('b'));
                              }),
                              moveBy(1, {60, 0})}));
    step();
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(doomed);
    step(5);
    EXPECT_EQ(trace, "ab");
    expectAt({0, 0});
}

TEST_F(ActionTest, AStoppedBlinkLeavesTheNodeAsItFoundIt)
{
    node->runAction(sequence({blink(1, 2)}))->setTag(7);
    step(5);
    EXPECT_FALSE(node->isVisible());
    node->stopActionByTag(7);
    step();
    EXPECT_TRUE(node->isVisible());
}

} // namespace
