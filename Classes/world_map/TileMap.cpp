/*
 * Builds a page of the world map from a TMX file and plays the teaching chapter on it. init loads
 * the content node first and then fills it with buttons and adornments where the file's object
 * groups put them, so they all share the content's coordinates. The page knows no level range
 * until refreshAllButton sets its start, and looking a button up by level gives null before that.
 * The chapter methods share one rig, which the overload without parameters adds and the others
 * play on; sounds, particles and the shake run on timers of their own beside its animations.
 */
#include "world_map/TileMap.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/tilemap/TmxMap.h"
#include "platform/progress/UserManager.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/forms/Standing.h"
#include "vornCore/component/animation/Rig.h"
#include "world_map/LevelButton.h"

#include <span>

using namespace engine;
using namespace vorn;

namespace {

enum ZOrder {
    kFirstButtonZ = 99,
    kBoxZ = 99,
    kAdornmentZ = 120,
    kAdornmentParticlesZ = 130,
    kGiftZ = 1000,
    kChapterZ = 1001,
    kChapterParticlesZ = 1002,
};

constexpr Vec2 kButtonLift{0, 80};
constexpr const char* kChapter = "teachingchapter";

// Moments of the chapter's animations, in seconds from their start.
constexpr float kIntroductionWait = 0.5f;
constexpr float kCrashTime = 0.9f;
constexpr float kRepairDustTime = 1.5f;
constexpr float kTakeOffDustTime = 1;
constexpr float kTakeOffStarsTime = 1.5f;
constexpr float kTakeOffSoundTime = 2.7f;
constexpr float kCrashShake = 12;

// The span points into the map's own layer, so it must not outlive the map. A missing group gives
// an empty span, and the loops over it do nothing.
std::span<const ValueMap> objectsOf(const TmxMap& map, std::string_view group)
{
    const TmxLayer* layer = map.getObjectGroup(group);
    return layer ? layer->objects : std::span<const ValueMap>();
}

Vec2 pairOf(const ValueMap& object, const char* x, const char* y)
{
    return {lookUp(object, x).asFloat(), lookUp(object, y).asFloat()};
}

Vec2 cornerOf(const ValueMap& object)
{
    return pairOf(object, "x", "y");
}

// An object at (100, 40) that is 60 wide and 20 high gives (130, 50).
Vec2 centerOf(const ValueMap& object)
{
    return cornerOf(object) + pairOf(object, "width", "height") / 2.f;
}

std::string chapterAt(int step)
{
    return format("teaching_0%d", step);
}

} // namespace

TileMap* TileMap::create(const std::string& file)
{
    return makeInitialised<TileMap>(file);
}

bool TileMap::init(const std::string& file)
{
    _content = TmxMap::create(file);
    // An empty map stands in for a file that could not be loaded, so the code below can use
    // _content without checking it.
    if (!_content)
        _content = makeAutoreleased<TmxMap>(TmxData());
    // Centres the page across the screen; a page wider than the screen gets a negative x and
    // sticks out equally on both sides.
    _content->setPositionX((Director::getInstance().getVisibleSize().width - getContentSize().width) / 2);
    addChild(_content);
    addButtons();
    addAdornments();
    return true;
}

Size TileMap::getContentSize() const
{
    // The size is zero until init has set _content.
    return _content ? _content->getContentSize() : Size();
}

void TileMap::addButtons()
{
    _buttons.clear();
    for (const ValueMap& object : objectsOf(*_content, "object")) {
        LevelButton* button = LevelButton::create();
        button->setPosition(cornerOf(object) + kButtonLift);
        // The count is read before the button is stored, so it is this button's index: the first
        // gets z 99 and number 1, the second z 98 and number 2. Where neighbours overlap, the
        // earlier one therefore lies on top.
        _content->addChild(button, kFirstButtonZ - getButtonCount(), getButtonCount() + 1);
        _buttons.push_back(button);
    }
}

void TileMap::addAdornments()
{
    for (const ValueMap& object : objectsOf(*_content, "adornment")) {
        cc::Rig* rig = effects::addRig(_content, lookUp(object, "name").asString(), kAdornmentZ, centerOf(object));
        effects::playLoop(rig, lookUp(object, "animation").asString());
    }
    for (const ValueMap& object : objectsOf(*_content, "adornment2"))
        effects::addParticles(_content, lookUp(object, "name").asString(), kAdornmentParticlesZ, centerOf(object));
}

void TileMap::refreshAllButton(int start)
{
    // _start is empty before the first call, so even a start of 0 gets through once. Repeating the
    // same start leaves the buttons untouched.
    if (std::exchange(_start, start) == start)
        return;
    // With a start of 20 the first button gets level 21, which getButtonWithLevel turns back into
    // index 0.
    for (int level = start; LevelButton * button : _buttons)
        button->setLevel(++level);
}

LevelButton* TileMap::getButton(int index) const
{
    return index >= 0 && index < getButtonCount() ? _buttons[size_t(index)] : nullptr;
}

Vec2 TileMap::positionOf(const LevelButton* button) const
{
    // Adds the content's horizontal shift to give the place in the page's own coordinates; init
    // moves the content only in x, so y needs no change.
    return button ? button->getPosition() + Vec2(_content->getPositionX(), 0) : Vec2();
}

Vec2 TileMap::getAnimationPosInTileMap(const std::string& group, const std::string& object) const
{
    const TmxLayer* layer = _content->getObjectGroup(group);
    const ValueMap* found = layer ? layer->getObject(object) : nullptr;
    return found ? cornerOf(*found) : Vec2();
}

// ---- The teaching chapter

cc::Rig* TileMap::addAnchoredRig(const std::string& name, int z)
{
    return effects::addRig(_content, name, z, getAnchor(name));
}

void TileMap::addTeachingAnimationInFirstMap()
{
    _chapter = addAnchoredRig(kChapter, kChapterZ);
    effects::playOnce(_chapter, "teaching_07");
}

void TileMap::addTeachingAnimationInFirstMap(int step, Done done)
{
    if (standing::progress().isFirstTimeEnterMapCover) {
        // The flag is cleared before the introduction starts, so it plays for one visit only. That
        // visit ignores `step`, as the introduction ends in the loop of step 1.
        UserManager::getInstance().setIsFirstTimeEnterMapCover(false);
        effects::runAfter(this, kIntroductionWait, [this, done = std::move(done)] { playIntroduction(done); });
    } else if (done) {
        // With a callback the step's animation plays through once before it loops, which gives
        // `done` a moment to be called.
        effects::playThenLoop(_chapter, chapterAt(step), chapterAt(step), std::move(done));
    } else {
        effects::playLoop(_chapter, chapterAt(step));
    }
}

void TileMap::playIntroduction(Done done)
{
    effects::runAfter(this, kCrashTime, [] {
        effects::playSound("sounds/ui_chehuo.mp3");
        GameData::shakeScreen(Director::getInstance().getRunningScene(), kCrashShake);
    });
    effects::playThenLoop(_chapter, "teaching_00_to_01", chapterAt(1), std::move(done));
}

void TileMap::playTeachingAnimationInFirstMap(int from, int to, Done done)
{
    // Leaving the last teaching level plays the take-off, with its own particles and sound. If
    // `to` is then past the teaching levels, the repair dust below is left out.
    if (from == standing::getTeachingLevelCount()) {
        effects::runAfter(this, kTakeOffDustTime, [this] { addParticle("vesk_tuiche2"); });
        effects::runAfter(this, kTakeOffStarsTime, [this] { addParticle("vesk_star2"); });
        effects::runAfter(this, kTakeOffSoundTime, [] { effects::playSound("sounds/ui_chelun.mp3"); });
    }
    if (to <= standing::getTeachingLevelCount())
        effects::runAfter(this, kRepairDustTime, [this] { addParticle("vesk_tuiche"); });
    // Going from 2 to 3 plays "teaching_02_to_03" and then loops "teaching_03". The names have
    // room for one digit, so steps stay below 10.
    effects::playThenLoop(_chapter, format("teaching_0%d_to_0%d", from, to), chapterAt(to), std::move(done));
}

Node* TileMap::addParticle(const std::string& group)
{
    return effects::addParticles(_content, group, kChapterParticlesZ, getAnchor("tuoche"));
}

cc::Rig* TileMap::addPuppyBoxInFirstMap()
{
    cc::Rig* box = addAnchoredRig("puppybox", kBoxZ);
    effects::playLoop(box, "stand_box");
    if (box)
        box->setVisible(false);
    return box;
}

cc::Rig* TileMap::addBigMapGift()
{
    return addAnchoredRig("mapgift", kGiftZ);
}

float TileMap::getDeltaYBetweenTeachAniAndLevelButton(float y) const
{
    // `y` has to be in the content's coordinates, like the anchor. Without the anchor the result
    // is the distance from 0.
    return std::abs(y - getAnchor(kChapter).y);
}
