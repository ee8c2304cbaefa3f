/*
 * Loads the game's data in stages, spread over frames so that the background can be drawn
 * meanwhile, and ends by switching to the cover state. init starts the page decoding and schedules
 * update, which counts its calls in _stage and runs the stage whose number has come. Files the
 * game needs go through require; once getUnusableFile names one, update does nothing more and the
 * cover is not reached. The stages share their results through singletons, so their order in
 * kStages matters.
 */
#include "screens/scenes/PreloadScene.h"

#include "board/level/LevelMapManager.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImagePrefetcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/drawn/Sprite.h"
#include "engine/tilemap/TmxData.h"
#include "platform/java/ClientSDK.h"
#include "platform/progress/UserManager.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/NativeEntry.h"
#include "screens/RuntimeConfigManager.h"
#include "screens/ads/ADsLogic.h"
#include "screens/ads/PaymentLogic.h"
#include "vornCore/component/action/ActionCreatorRegistry.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/particle/ParticleDataManager.h"
#include "vornCore/component/resource/ResourceManager.h"
#include "vornCore/component/runData/RunDataManager.h"
#include "vornCore/component/scene/GameStateManager.h"
#include "vornCore/component/sound/SoundManager.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/teach/TeachDataManager.h"
#include "world_map/PageFiles.h"

namespace vorn {
namespace {

constexpr int kPlaysOfOneSoundPerFrame = 2;
// Upper bound for the map id taken from the saved progress in resumePlayer.
constexpr int kHighestMapId = 8;

// Without one of these, the levels or the first map page, the player would come to a screen with no way on. The game
// does without any other file.
constexpr const char* kFormsFile = "UI/uiform.bin";
constexpr const char* kControlsFile = "UI/uicontrol.bin";
constexpr const char* kActionsFile = "gameaction.bin"; // actions open and close pop-ups

// The caller gets no result: a stage goes on to its end after a failure, and it is update that
// holds back the following ones.
void require(const std::string& file, bool loaded)
{
    if (!loaded)
        reportUnusableFile(file);
}

/// Decoding the pages of the sheets and the cover is most of the start-up's work.
void prefetchPages()
{
    // A page whose texture is already in the cache is not decoded again.
    for (const char* pack : {"cover", "ui", "board", "map", "targets", "frame"})
        if (const auto page = std::string("pages/") + pack + ".png";
            !engine::TextureCache::getInstance().getTextureForKey(page))
            engine::ImagePrefetcher::getInstance().start(page);
}

void loadEditorData()
{
    cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin");
    cc::EditorDataManager::getInstance().initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin");
    cc::ParticleDataManager::getInstance().initWithFile("Scene/flyer.bin");
    cc::SceneCommonDataManager::getInstance().initWithFile("Scene/scene.config");
    cc::SoundManager::getInstance().initWithFile("Scene/music.bin");
    cc::ExtendParticleDataManager::getInstance().initWithFile("ParticleEx/particle.bin");
}

void buildRunData()
{
    RunDataManager::getInstance().initDatas();
}

void loadForms()
{
    // Both files are tried even when the first one fails, as require does not return early.
    require(kFormsFile, cc::UIManager::getInstance().initUIDataWithFile(kFormsFile));
    require(kControlsFile, cc::UIManager::getInstance().initUIControlDataWithFile(kControlsFile));
}

void loadGuides()
{
    cc::TeachDataManager::getInstance().initWithFile("teachData.bin");
    RuntimeConfigManager::getInstance().registerTeachType();
}

// Must run before enterCover, which asks for the Cover state by its number.
void registerFormsAndScenes()
{
    RuntimeConfigManager::getInstance().registerUI();
    RuntimeConfigManager::getInstance().registerScenes();
}

void loadActions()
{
    require(kActionsFile, cc::GameActionLibrary::getInstance().initWithFile(kActionsFile));
    cc::ActionCreatorRegistry::getInstance().init();
}

void loadSheets()
{
    for (const char* sheet : {"bubbles.plist", "mapTiles.plist", "targets.plist", "imgs.plist", "golds.plist"})
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
}

// The level file is judged by the number of levels it yields, not by whether it could be read, so
// a readable file without levels is refused too. The parsed first page is dropped at once; loading
// it here only proves that it can be parsed.
void loadLevels()
{
    ResourceManager::getInstance().loadResourceConfig("resourceConfig.json");
    LevelMapManager::getInstance()->initialize(
        engine::FileUtils::getInstance().getStringFromFile(LevelMapManager::kLevelFile));
    require(LevelMapManager::kLevelFile, LevelMapManager::getInstance()->getLevelCount() > 0);
    // The first page holds the first levels and the teaching chapter, whose end lifts the clouds from the map.
    require(world_map::kFirstPageFile, engine::TmxData::load(world_map::kFirstPageFile).has_value());
}

void resumePlayer()
{
    UserManager& user = UserManager::getInstance();
    // The progress has to be loaded before the level and map ids are read from it below.
    user.load();
    GameData& game = GameData::getInstance();
    // Comes before levelId and mapId are set, so that a reset cannot undo them.
    game.resetPlayState();
    game.levelId = user.getUserRef().getTopLevelId();
    // A saved map id of 11 becomes 8, while 3 stays 3.
    game.mapId = std::min(user.getUserRef().mapId, kHighestMapId);
    game.initTimer();
    // Set only after the progress is loaded, so a payment result that comes through it finds the
    // player's data in place.
    ClientSDK::onPaymentResultCallback = PaymentLogic::onPaymentResult;
    ADsLogic::init();
}

void enterCover()
{
    cc::GameStateManager::getInstance().setGameState(int(RuntimeConfigManager::GameState::Cover));
}

// A stage runs on the update whose count equals its frame. Counting starts at 0, so the first
// update runs nothing, and neither do counts 6 and 11 to 19; after 20 no entry matches any more.
// Two entries with the same frame would both run, in table order.
struct Stage {
    int frame;
    void (*run)();
};

// clang-format off
constexpr Stage kStages[] = {
    {1, loadEditorData},
    {2, buildRunData},
    {3, loadForms},
    {4, loadGuides},
    {5, registerFormsAndScenes},
    {7, loadActions},
    {8, loadSheets},
    {9, loadLevels},
    {10, resumePlayer},
    {20, enterCover},
};
// clang-format on

} // namespace

bool PreloadScene::init()
{
    if (!BaseScene::init())
        return false;
    // Started ahead of the stages, well before loadSheets asks for its sheets at count 8.
    prefetchPages();
    // Without the picture the scene stays bare, but loading goes on.
    if (engine::Sprite* background = engine::Sprite::create("background/bg.jpg")) {
        background->setPosition(effects::getScreenCenter());
        addChild(background);
    }
    // Without this update is not called and no stage would run.
    scheduleUpdate();

    cc::SoundManager& sound = cc::SoundManager::getInstance();
    sound.maxAudioCountPerFrame = kPlaysOfOneSoundPerFrame;
    // The maximum above goes with this switch; both are set before stage 1 gives the manager its
    // file.
    sound.limitAudioCountPerFrame = true;
    return true;
}

void PreloadScene::update(float)
{
    // Checked before the counter moves, so _stage stays where it was while a file is reported.
    if (!getUnusableFile().empty())
        return;
    for (const Stage& stage : kStages)
        if (stage.frame == _stage)
            stage.run();
    ++_stage;
}

} // namespace vorn
