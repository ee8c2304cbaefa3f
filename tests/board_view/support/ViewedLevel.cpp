#include "tests/board_view/support/ViewedLevel.h"

#include "board/level/LevelConfig.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "tests/support/Paths.h"
#include "tools/board_sim/headless/HeadlessGame.h"
#include "tools/board_sim/headless/Simulation.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/runData/RunDataManager.h"

namespace test {
namespace {

/// More than any level allows; a swipe that is not taken counts too.
constexpr int kMoveBound = 300;

class StandInHat : public IngredientHat {
public:
    void runNormalAnimation() override {}
    void runDropAnimation(int, std::function<void()> done) override { done(); }
};

class StandInLabel : public FloatingLabel {
public:
    explicit StandInLabel(std::vector<std::string>& texts) : _texts(texts) {}

    void setString(const std::string& text) override
    {
        // The text is stored first, because leaving the parent may destroy the label.
        _texts.push_back(text);
        removeFromParent();
    }

private:
    std::vector<std::string>& _texts;
};

} // namespace

void loadBoardResources()
{
    engine::FileUtils::setAssetRoot(buildPath("Resources"));
    cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin");
    cc::SceneCommonDataManager::getInstance().initWithFile("Scene/scene.config");
    cc::ExtendParticleDataManager::getInstance().initWithFile("ParticleEx/particle.bin");
    vorn::RunDataManager::getInstance().initDatas();
    for (const char* sheet : {"bubbles.plist", "imgs.plist", "golds.plist"})
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
}

void StandInHud::popUpFormGoal()
{
    // The view has been hidden since it was created, and touches are let in only once its opening
    // has played.
    view->setVisible(true);
    view->showOpening([this] { setAllTouchEnable(true); });
}

IngredientHat* StandInHud::createRabbitHat()
{
    ++hats;
    return engine::makeAutoreleased<StandInHat>();
}

FloatingLabel* StandInHud::createScoreLabel(GameItemType, AnimalTypeConfig)
{
    return engine::makeAutoreleased<StandInLabel>(labels);
}

ViewedLevel::ViewedLevel(const LevelConfig& config, int seed)
    : frame([] { engine::Director::getInstance().step(); }), _seed(seed)
{
    // Seeding comes before the board is created, so both its creation and its opening run under
    // the seed.
    seedGame(seed);
    _view = hud.view = GameBoardView::createByGameBoardLogic(GameBoardLogic::create(config.level, config), hud);
    _view->setVisible(false);
    engine::Director::getInstance().getRunningScene()->addChild(_view);
    // The board calls its HUD while it initialises, so the HUD has to be set first.
    board().setHud(&hud);
    board().onGameInit();
}

ViewedLevel::~ViewedLevel()
{
    // The scene outlives this object; a view left in it would go on being stepped without its HUD.
    _view->removeFromParent();
}

void ViewedLevel::step(int frames)
{
    for (int count = 0; count < frames; ++count) {
        clock.update(engine::kFrameTime);
        frame();
    }
}

bool ViewedLevel::runToRest()
{
    for (int count = 0; count < HeadlessGame::kFrameBound; ++count) {
        // Checked before stepping, so a level already at rest uses no frame. False means that the
        // frame bound ran out.
        if (_view->isTakingTouches() || isOver())
            return true;
        step();
    }
    return false;
}

bool ViewedLevel::play(Bot::Style style, const std::function<void()>& atRest)
{
    drive::TouchBot bot(style, _seed);
    for (int move = 0; move < kMoveBound && runToRest() && !isOver(); ++move) {
        if (atRest)
            atRest();
        // A swipe takes several frames: the bot acts once per frame until it has finished, and
        // only then does the next move wait for rest.
        do {
            if (!bot.act(*_view))
                return false;
            step();
        } while (bot.isSwiping());
    }
    return isOver();
}

} // namespace test
