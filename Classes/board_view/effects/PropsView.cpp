/*
 * Shows props being used, as nodes added to the view's item layer. The hammer, cross and colour
 * props share playPropAnimation, which takes the animation and optional particles from the prop
 * table; the opening gift and the refusal label are built directly. Nothing is kept here: each
 * node is given its ending when created, or comes with its own.
 */
#include "board_view/effects/PropsView.h"

#include "board/level/LevelMapManager.h"
#include "board/model/BoardGeometry.h"
#include "board/model/GameBoardLogic.h"
#include "board_view/BoardViewHost.h"
#include "board_view/GameBoardView.h"
#include "board_view/effects/Effects.h"
#include "board_view/item/ItemSpriteType.h"
#include "engine/core/Log.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/runData/RDPropData.h"

using engine::Vec2;

namespace {

// Seconds between the label being placed and its text being set.
constexpr float kRefusalDelay = 0.5f;

// The sound comes first, so it is heard even when the prop has no record.
void playPropAnimation(GameBoardView& view, Vec2 point, PropId id, const char* sound)
{
    effects::playSound(sound);
    const std::string mode(allGameMode[toInt(view.getBoardLogic().modeId)]);
    const auto* table = vorn::RunDataManager::getInstance().get<vorn::RDPropData>();
    // Records are found by game mode and prop number together, so one prop can look different in
    // two modes.
    const vorn::Prop* prop = table ? table->getProp(mode, toInt(id)) : nullptr;
    if (!prop)
        return engine::reportMissingAsset("prop", engine::format("%d of %s", toInt(id), mode.c_str()));

    engine::Node& layer = view.getItemLayer();
    effects::place(layer, effects::removedWhenOver(effects::createPlayer(prop->anim3)), point, zOrder::kTop);
    // An empty name means that the prop has no particles, which is no error and is not reported.
    if (!prop->particleName.empty())
        effects::place(layer, effects::createParticles(prop->particleName), point, zOrder::kTop);
}

} // namespace

void PropsView::playHammerAnimation(GameBoardView& view, Vec2 point)
{
    playPropAnimation(view, point, PropId::Hammer, "sounds/item_1_use.mp3");
}

void PropsView::playCrossAnimation(GameBoardView& view, Vec2 point)
{
    playPropAnimation(view, point, PropId::Cross, "sounds/item_2_use.mp3");
}

void PropsView::playColorAnimation(GameBoardView& view, Vec2 point)
{
    playPropAnimation(view, point, PropId::Color, "sounds/item_3_use.mp3");
}

void PropsView::playChangeAnimation(GameBoardView& view, Vec2 point)
{
    // One z-order below the props' own animations: kOverlay is 45, kTop 46.
    effects::place(view.getItemLayer(), effects::createPassingRig("bonus_item_show", "show"), point, zOrder::kOverlay);
}

void PropsView::playDisableAnimation(GameBoardView& view, IntCoord cell)
{
    FloatingLabel* label = view.getHost().createScoreLabel(GameItemType::None, AnimalTypeConfig::None);
    // place returns the label it was given, so a null label skips the wait. The wait belongs to
    // the label and ends with it, so the captured pointer is not used after the label is gone.
    if (effects::place(view.getItemLayer(), label, cellCenter(cell), zOrder::kOverlay))
        effects::runAfter(label, kRefusalDelay, [label] { label->setString("Can't use it here"); });
}
