/*
 * Compiles a small SVG clip source with the asset tool and plays the result in the real player, so
 * that the source format, the compiler and the runtime are checked against each other. compile()
 * returns the tool's messages: an empty list means success, and the mistakes are recognised by
 * their text.
 */
#include "tests/support/CompiledAssets.h"
#include "tests/support/stage/GLStage.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/base/GlobleConfig.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ClipCompiler : public test::GLStage {
protected:
    /// A clip with a white bar that reaches 40 units to the right of its origin, and the given actions.
    std::vector<std::string> compile(const std::string& actions)
    {
        // The order of this list gives the sound indices, so "tock.mp3" becomes sound 1.
        assets.source("scene/a.json", R"({"sounds": ["tick.mp3", "tock.mp3"]})")
            .source("files/sounds/tick.mp3", "a sound")
            .source("files/sounds/tock.mp3", "a sound");
        assets.source("art/p/pack.json", "{}");
        // The bar starts at the picture's origin and is centred on it vertically, which makes that
        // origin the pivot for rotation and scale.
        assets.source("art/p/a.svg", R"(<svg><clip name="hand" box="20 10">
            <picture name="bar" box="200 200"><rect y="-5" width="40" height="10" fill="white"/></picture>)" +
                                         actions + "</clip></svg>");
        cc::GlobleConfig::getInstance().useEncryptImage = true;
        return assets.tryCompile();
    }

    test::CompiledAssets assets;
};

TEST_F(ClipCompiler, AClipPlaysAsItsSourceDrawsIt)
{
    ASSERT_THAT(compile(R"(
        <action><step/></action>
        <action box="0 0 4 6">
          <step each="i in 0..1" frames="2" sound="tock.mp3">
            <show picture="bar" y="20" rotation="{i*90}" scaleX="{i+1}" color="#ff0000" alpha="0.5"/>
          </step>
        </action>)"),
                IsEmpty());
    EXPECT_EQ(cc::AnimationData::createWithFileName("ANIMATION/hand.actor")->findStep(1, 0)->sound, 1);
    // An action without a box takes the clip's 20 by 10, centred on the origin; the second
    // action's own box replaces it.
    EXPECT_EQ(cc::AniPlayer::create("hand", 0)->getCollisionBox(), Rect(-10, -5, 20, 10));

    cc::AniPlayer* player = add(cc::AniPlayer::create("hand", 1));
    player->setPosition(200, 200);
    EXPECT_EQ(player->getCollisionBox(), Rect(0, 0, 4, 6));
    // With y="20" the pivot is at (200, 180). For i = 0 the bar lies level, 40 long; for i = 1 it
    // is doubled to 80 and turned by 90 degrees, so it hangs from 180 down to 100.
    const Rect level(200, 175, 40, 10), hanging(195, 100, 10, 80);
    // Two frames for each of the two steps, then the loop begins again.
    for (const Rect& expected : {level, level, hanging, hanging, level}) {
        render();
        const Rect ink = inkBounds();
        EXPECT_NEAR(ink.getMidX(), expected.getMidX(), 1);
        EXPECT_NEAR(ink.getMidY(), expected.getMidY(), 1);
        EXPECT_NEAR(ink.size.width, expected.size.width, 2);
        EXPECT_NEAR(ink.size.height, expected.size.height, 2);
        EXPECT_THAT(pixel(expected.getCenter()), test::looksLike({128, 0, 0, 255}));
    }
}

TEST_F(ClipCompiler, MistakesNameTheirPlace)
{
    const std::pair<std::string, std::string> mistakes[] = {
        {"<action/>", "<action>: must have"},
        {"<step/>", "<step>: is neither <action>"},
        {R"(<picture name="bar" box="1 1"/>)", "is taken"},
        {R"(<action><step frames="0"/></action>)", "frames: must be"},
        {R"(<action><step sound="boom.mp3"/></action>)", "boom.mp3"},
        {R"(<action><step><show picture="baz"/></step></action>)", "has no \"baz\""},
        {R"(<action><step><show picture="bar" color="red"/></step></action>)", "#rrggbb"},
        {R"(<action><step each="i in 1..256"/></action>)", "<action>: must have"}};
    for (const auto& [actions, reason] : mistakes)
        EXPECT_THAT(compile(actions), ElementsAre(testing::AllOf(HasSubstr("a.svg"), HasSubstr(reason))));
}

} // namespace
