/*
 * Builds a level's row of target icons once, hands each new count to the icons it concerns and
 * closes the row up when asked. Finished icons stay in the list but are left out of counting,
 * waiting and layout, which all work on getUnfinishedIcons.
 */
#include "world_map/panels/LevelTargetPanel.h"

#include "board/model/BoardGeometry.h"
#include "board/model/GameItemOrderData.h"
#include "screens/GameData.h"
#include "vornCore/component/base/Lookup.h"
#include "world_map/panels/OrderTarget.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr const char* kFlyOverTimer = "FlyOverCallBack";
constexpr int kUsualRowLength = 4;
constexpr float kShrinkPerIcon = 1.f / 12;

} // namespace

void LevelTargetPanel::setTargets(const std::vector<Target>& targets)
{
    // An empty list uses up the one call as well.
    if (std::exchange(_targetsSet, true))
        return;
    // One target keeps its full size, and each further one takes a twelfth off: four are drawn at
    // 0.75.
    const float scale = 1 - (float(targets.size()) - 1) * kShrinkPerIcon;
    for (const Target& target : targets) {
        TargetBase* icon = createTarget();
        icon->initTargetPanel();
        icon->setFlies(target.flies);
        icon->setScale(scale);
        icon->init(target.kind, target.id, target.count);
        icon->setPosition(getPlaceInRow(_icons.size(), targets.size(), icon->getContentSize().width * scale));
        _icons.emplace_back(icon);
        addChild(icon);
    }
}

void LevelTargetPanel::setTargetNumber(int kind, int id, int remaining, Vec2 from, Node* layer, int seaType,
                                       const TargetBase::Done& done)
{
    if (kind == toInt(GameItemOrderType::SeaAnimal))
        from += getSeaAnimalOffsetPos(seaType);
    const auto report = [done](bool) {
        if (done)
            done(true);
    };
    // The loop runs over a copy that holds references, so an icon that finishes during its call
    // does not disturb it.
    for (TargetBase* icon : getUnfinishedIcons())
        if (icon->getKind() == kind && icon->getId() == id)
            icon->setTargetNumber(id, remaining, from, seaType, layer, report);
}

void LevelTargetPanel::registerTargetFlyOverCallBack(std::function<void()> done)
{
    // Looks again at every tick until no unfinished icon has a flight. Flights to targets already
    // finished are not waited for.
    schedule(kFlyOverTimer, 0, [this, done = std::move(done)](float) {
        if (std::ranges::any_of(getUnfinishedIcons(), &TargetBase::hasFlights))
            return;
        unschedule(kFlyOverTimer);
        if (done)
            done();
    });
}

void LevelTargetPanel::cancelFlights()
{
    for (TargetBase* icon : _icons)
        icon->cancelFlights();
}

Vec2 LevelTargetPanel::getSeaAnimalOffsetPos(int seaType)
{
    static const std::array<Vec2, 6> kOffsetsInCells{{{0, 0}, {0, -.5f}, {.5f, 0}, {.5f, -1}, {1, -.5f}, {1, -1}}};
    const Vec2* offset = cc::elementAt(kOffsetsInCells, seaType);
    // Type 3 moves half a cell right and one cell down, scaled with the board. A type without an
    // entry is not moved.
    return offset ? *offset * (kCellSize * GameData::getInstance().boardScale) : Vec2();
}

std::vector<int> LevelTargetPanel::getItemYVec(int count)
{
    // The heights are all zero, and there are at least four, so an index below `count` is always
    // in range.
    return std::vector<int>(size_t(std::max(count, kUsualRowLength)));
}

TargetBase* LevelTargetPanel::createTarget()
{
    return OrderTarget::create();
}

void LevelTargetPanel::runTargetsMove()
{
    const Icons icons = getUnfinishedIcons();
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i]->resetLocation(getPlaceInRow(i, icons.size(), icons[i]->getContentSize().width));
}

Vec2 LevelTargetPanel::getPlaceInRow(size_t index, size_t count, float iconWidth)
{
    // Three icons 100 wide lie at -100, 0 and 100, four at -150, -50, 50 and 150. `count` must be
    // at least 1 and `index` below it.
    return {iconWidth * (float(index) - float(count - 1) / 2), getItemYVec(int(count))[index]};
}

LevelTargetPanel::Icons LevelTargetPanel::getUnfinishedIcons() const
{
    Icons icons = _icons;
    std::erase_if(icons, [](const TargetBase* icon) { return icon->isFinished(); });
    return icons;
}
