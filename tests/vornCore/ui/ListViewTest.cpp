#include "tests/vornCore/ui/UIStage.h"
#include "vornCore/component/ui/list/UIListView.h"

using namespace cc;
using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

class ListViewTest : public UIStage {
public:
    UIListView& list(const std::string& fields)
    {
        show(R"("list": {"type": "list", "size": [200, 300], )" + fields + "}");
        return element<UIListView>("list");
    }

    static Node* item(Size size)
    {
        Node* node = Node::create();
        node->setContentSize(size);
        return node;
    }

    void usePool(UIListView& view, int count)
    {
        const auto create = [this] { return ++created, item({50, 50}); };
        view.setUseItemPoolMode(
            true, false, 1, count, create, [this](Node*, int index) { filled.push_back(index); }, 2);
    }

    int created = 0;
    std::vector<int> filled;
};

} // namespace

TEST_F(ListViewTest, ElementsBecomeItemsByZOrderAndScrollUnlessPaused)
{
    UIListView& view = list(R"("margin": 50, "elements": {
        "a": {"show": "tiles:2", "size": [100, 100], "z": 3}, "b": {"show": "tiles:0", "size": [100, 100], "z": 1},
        "c": {"show": "tiles:1", "size": [100, 100], "z": 2}})");
    render();
    EXPECT_THAT(pixel({360, 740}), looksLike(kRed));
    EXPECT_THAT(pixel({360, 590}), looksLike(kGreen));
    EXPECT_THAT(pixel({360, 440}), looksLike(kBlack));
    EXPECT_EQ(element("a").getHomePosition(), Vec2(50, 50));

    const auto dragUp = [&](bool paused) {
        ui.setIgnoreScrollCheck(paused);
        step(2);
        drag({360, 590}, {360, 1000});
        EXPECT_LE(view.getCurrentScrollPercent(), 100);
        stepSeconds(2);
        return view.getCurrentScrollPercent();
    };
    EXPECT_EQ(dragUp(true), 0);
    EXPECT_EQ(dragUp(false), 100);
    render();
    EXPECT_THAT(pixel({360, 540}), looksLike(kBlue));
}

TEST_F(ListViewTest, ReleasesAndFlingsSnapToAnItem)
{
    UIListView& view = list(R"("snap": "center")");
    for (int i = 0; i < 30; ++i)
        view.pushBackCustomItem(item({200, 100}));
    view.jumpToItem(5, {.5f, .5f}, {.5f, .5f});
    const float start = view.getInnerContainer()->getPositionY();
    const auto movedBy = [&](float distance, int frames) {
        drag(kCenter, kCenter + Vec2(0, distance), frames);
        stepSeconds(3);
        return view.getInnerContainer()->getPositionY() - start;
    };
    EXPECT_NEAR(movedBy(40, 90), 0, 0.01);
    EXPECT_NEAR(movedBy(60, 90), 100, 0.01);
    const float flung = movedBy(130, 6);
    EXPECT_GT(flung, 300);
    EXPECT_NEAR(std::remainder(flung, 100), 0, 0.01);
    EXPECT_EQ(view.getListView()->getClosestItemToPositionByTraverse({100, 2900}, {.5f, .5f}), 0) << "a tie";
}

TEST_F(ListViewTest, ThePoolGrowsToWhatIsInSightAndRecycles)
{
    UIListView& view = list(R"("margin": 10)");
    usePool(view, 100);
    step(2);
    EXPECT_EQ(created, 3);
    step(10);
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(view.getPoolItem(1)->convertToWorldSpace({0, 0}), Vec2(335, 670));

    view.scrollToItem(2, 0.2f, {0, 1}, {0, 1});
    stepSeconds(0.5f);
    EXPECT_THAT(filled, ElementsAre(6, 7));
    view.jumpToItem(99, {}, {});
    step();
    EXPECT_TRUE(view.getPoolItem(99) && !view.getPoolItem(7));
    EXPECT_EQ(created, 6);

    for (const int count : {2, 1, 0}) {
        view.setItemPoolAllShowCount(count);
        view.scrollToItem(0, 0, {}, {});
        step(2);
        EXPECT_EQ(std::ranges::count_if(view.getListView()->getItems(), &Node::isVisible), count);
        EXPECT_EQ(view.getCurrentScrollPercent(), 0);
    }
}

TEST_F(ListViewTest, DeferredItemsArriveFourAFrameAndHideOutOfSight)
{
    UIListView& view = list(R"("bounce": false)");
    view.setLoadingCompleteCallback([&] { view.doSetAllChildDetectVisble(); });
    for (int i = 0; i < 6; ++i)
        view.addDeferredTask([&] { view.insertCustomItem(item({200, 110}), 99); });
    step();
    EXPECT_EQ(view.getListView()->getItems().size(), 4u);
    step(4);
    EXPECT_TRUE(view.isLoadingAllItemComplete());
    EXPECT_TRUE(view.getListView()->getItem(2)->isVisible());
    EXPECT_FALSE(view.getListView()->getItem(3)->isVisible());
}

TEST_F(ListViewTest, AButtonTakesNoTouchWhereTheListClipsIt)
{
    list(R"("elements": {"gap": {"size": [100, 250], "z": 1}, "bt": {"type": "button", "size": [100, 100], "z": 2}})");
    element("bt").setTouchEndCallback(note("click"));
    tap({360, 470});
    EXPECT_THAT(takeEvents(), ElementsAre());
    tap({360, 510});
    EXPECT_THAT(takeEvents(), ElementsAre("click"));
}

TEST_F(ListViewTest, AHorizontalPoolRunsFromTheLeft)
{
    UIListView& view = list(R"("direction": "horizontal", "gravity": "middle", "margin": 10)");
    usePool(view, 20);
    step(10);
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(view.getPoolItem(1)->convertToWorldSpace({0, 0}), Vec2(320, 615));
    EXPECT_EQ(view.getCurrentScrollPercent(), 100);

    view.scrollToItem(19, 0.2f, {}, {});
    stepSeconds(0.5f);
    EXPECT_EQ(view.getPoolItem(19)->convertToWorldSpace({50, 0}), Vec2(460, 615));
}

TEST_F(ListViewTest, AFlingSnapsToTheEndThatItMovesAwayFrom)
{
    UIListView& view = list(R"("snap": "bothEnds")");
    for (int i = 0; i < 100; ++i)
        view.pushBackCustomItem(item({200, 70}));
    view.jumpToPercent(50);
    for (const auto& [distance, viewEdge] : {std::pair{100.f, 0.f}, {-100.f, 300.f}}) {
        drag(kCenter, kCenter + Vec2(0, distance));
        stepSeconds(3);
        EXPECT_NEAR(std::remainder(viewEdge - view.getInnerContainer()->getPositionY(), 70), 0, 0.01) << distance;
    }
}

TEST_F(ListViewTest, ItStretchesWithTheScreenAlongItsAxis)
{
    setScreen({720, 1600});
    UIListView& view = list(R"("at": [200, 320])");
    view.adaptScreenSize();
    EXPECT_EQ(view.getPosition(), Vec2(200, 1200));
    EXPECT_EQ(view.getListView()->getBoundingBox(), Rect(-100, -187.5f, 200, 375));
}
