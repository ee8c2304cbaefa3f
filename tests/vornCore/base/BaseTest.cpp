/*
 * Checks the small base helpers: object creation with failure handling, path building, string
 * splitting and number conversion. The creation test counts live objects, while the others compare
 * plain return values.
 */
#include "engine/core/Ref.h"
#include "vornCore/component/base/CreateT.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Tools.h"

#include <gmock/gmock.h>

using cc::Tools;
using testing::ElementsAre;

namespace {

struct Widget : cc::CreateSimpleT<Widget, engine::Ref> {
    Widget() { ++alive; }
    explicit Widget(std::string name) : name(std::move(name)) { ++alive; }
    ~Widget() override { --alive; }
    // Runs after the string constructor, while create(7) has no matching constructor and goes
    // through init(int).
    bool init() { return name != "bad"; }
    bool init(int newSize) { return (size = newSize) > 0; }

    static inline int alive = 0;
    std::string name;
    int size = 0;
};

TEST(CreateSimpleT, GivesArgumentsToTheConstructorOrElseToInitAndFreesFailures)
{
    EXPECT_EQ(Widget::create("door")->name, "door");
    EXPECT_EQ(Widget::create(7)->size, 7);
    EXPECT_EQ(Widget::create("bad"), nullptr);
    EXPECT_EQ(Widget::create(-1), nullptr);
    // The two failures are already destroyed here. The two successes wait for the release pool.
    EXPECT_EQ(Widget::alive, 2);
    engine::drainReleasePool();
    EXPECT_EQ(Widget::alive, 0);
}

TEST(GlobleConfig, TakesNamesOfAnyLengthLiterally)
{
    const cc::GlobleConfig config;
    // The length would overrun a small fixed buffer, and the percent signs would be acted on if
    // the name were used as a format string.
    const std::string name = std::string(600, 'x') + "%s%n";
    EXPECT_EQ(config.getAnimationDataPath(name), "ANIMATION/" + name + ".actor");
    EXPECT_EQ(config.getSceneDataPath(""), "Scene/.sc");
}

TEST(Tools, SplitKeepsEmptyParts)
{
    EXPECT_THAT(Tools::split("1,2;3", ";,"), ElementsAre("1", "2", "3"));
    // Three separators always give four parts, so leading, doubled and trailing commas each leave
    // an empty one.
    EXPECT_THAT(Tools::split(",a,,", ","), ElementsAre("", "a", "", ""));
    EXPECT_THAT(Tools::split("", ","), ElementsAre(""));
    EXPECT_THAT(Tools::split("a,b", ""), ElementsAre("a,b"));
}

TEST(Tools, ConvertsNumbersAsStreamsDo)
{
    EXPECT_EQ(Tools::toInt("-12ab"), -12);
    EXPECT_EQ(Tools::toInt("ab"), 0);
    EXPECT_EQ(Tools::toInt(""), 0);
    EXPECT_EQ(Tools::toUInt64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(Tools::toFloat("  2.5x"), 2.5f);
    EXPECT_EQ(Tools::toString(1.0f), "1");
    // Six significant digits are kept, as a stream does by default, so 1234567 loses its last
    // digit.
    EXPECT_EQ(Tools::toString(1234567.0f), "1.23457e+06");
}

} // namespace
