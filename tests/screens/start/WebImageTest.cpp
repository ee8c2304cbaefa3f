/*
 * Shows that rich text with an image from the network takes the size of its default picture first
 * and that of the fetched one later, using a server on the same machine.
 */
#include "engine/render/Image.h"
#include "tests/support/game/DrivenGame.h"
#include "tests/support/net/LoopbackServer.h"
#include "vornCore/component/ui/richText/UIRichTextSimple.h"

using namespace engine;

using WebImage = test::DrivenGame;

TEST_F(WebImage, RichTextFetchesThroughTheServiceClient)
{
    driver.frames(1);
    test::LoopbackServer server;
    const auto png = Image(90, 70, {255, 0, 0, 255}).encodePng();
    server.setReply({{png.begin(), png.end()}});
    const std::string markup = "<netImage url='" + server.url("/a.png") + "' default='CodeUse/dissolve.png'/>";

    const RefPtr<cc::UIRichTextSimple> text = cc::UIRichTextSimple::create(markup, Rect(0, 0, 300, 300), false, 0.f);
    EXPECT_EQ(text->getRealSize(), Size(256, 256));
    EXPECT_TRUE(test::turnUntil([&] { return text->getRealSize() == Size(90, 70); }));
    // Asserted, because the next line reads the first request.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/a.png");
}
