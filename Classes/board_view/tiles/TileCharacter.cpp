/*
 * Puts the animated mark of a special on a gem. The table ties each looping stand to its one-off
 * show and to the number in their names; play finds the row, creates a skeleton for the gem's type
 * and adds it as a child.
 */
#include "board_view/tiles/TileCharacter.h"

#include "board_view/effects/Effects.h"
#include "engine/core/Log.h"
#include "vornCore/component/animation/Rig.h"

#include <algorithm>

namespace {

using enum kTileCharacterAnimation;

struct Mark {
    kTileCharacterAnimation stand;
    kTileCharacterAnimation show;
    int number;
};

constexpr Mark kMarks[] = {{Line, LineShow, 1}, {Column, ColumnShow, 2}, {Wrap, WrapShow, 3}};

} // namespace

TileCharacter* TileCharacter::create(int type)
{
    auto* gem = engine::makeAutoreleased<TileCharacter>();
    gem->initWithType(type);
    return gem;
}

bool TileCharacter::initWithType(int type)
{
    _type = type;
    return true;
}

void TileCharacter::play(kTileCharacterAnimation animation)
{
    // Either half of a pair finds its row. An animation outside the table creates no skeleton and
    // ends the call.
    const auto mark = std::ranges::find_if(
        kMarks, [&](const Mark& candidate) { return candidate.stand == animation || candidate.show == animation; });
    cc::Rig* rig = mark != std::end(kMarks) ? effects::createRig(engine::format("effect_gem_%d", _type)) : nullptr;
    if (!rig)
        return;
    // The show comes first and the loop queues behind it: ColumnShow on type 4 loads effect_gem_4,
    // plays gem_type02_show, then loops gem_type02_stand.
    if (animation == mark->show)
        rig->setAnimation(0, engine::format("gem_type0%d_show", mark->number), false);
    rig->addAnimation(0, engine::format("gem_type0%d_stand", mark->number), true);
    addChild(rig);
}
