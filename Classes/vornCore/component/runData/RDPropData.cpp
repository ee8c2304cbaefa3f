/*
 * Reads two prop tables of nearly the same layout into one record type and files each prop under
 * every game mode that it lists. Both `init` methods share the reader for the common columns, add
 * what is special to their table and then call `add`.
 */
#include "vornCore/component/runData/RDPropData.h"

#include "vornCore/component/base/Tools.h"
#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {
namespace {

/// The two tables agree up to column 10.
Prop readCommonColumns(const GameDataRow& row)
{
    return {.name = row.text(0),
            .value1 = row.value(1),
            .anim2 = row.animation(2),
            .anim3 = row.animation(3),
            .text4 = row.text(4),
            .anim5 = row.animation(5),
            .modes = row.text(6),
            .value7 = row.value(7),
            .anim8 = row.animation(8),
            .propId = row.value(9),
            .value10 = row.value(10)};
}

} // namespace

const Prop* RDPropTable::getProp(const std::string& mode, int propId) const
{
    // A mode without props is searched as an empty list, so the result is null just as for an
    // unknown id.
    return cc::findBy(cc::orEmpty(getPropsByMode(mode)), &Prop::propId, propId);
}

void RDPropTable::add(const Prop& prop)
{
    // A prop with modes "a;b" is stored twice, once under each. These are copies, so the prop must
    // be complete before it is added.
    for (const std::string& mode : cc::Tools::split(prop.modes, ";"))
        _byMode[mode].push_back(prop);
}

bool RDPropData::init()
{
    for (const GameDataRow& row : GameDataRow::allOf(GameDataTable::Props)) {
        Prop prop = readCommonColumns(row);
        prop.particleName = row.text(11);
        prop.anim12 = row.animation(12);
        prop.value13 = row.value(13);
        add(prop);
    }
    return true;
}

bool RDPrevPropData::init()
{
    for (const GameDataRow& row : GameDataRow::allOf(GameDataTable::PrevProps)) {
        Prop prop = readCommonColumns(row);
        // This table has no particle name in column 11, so the animation sits one column earlier
        // than in the other table.
        prop.anim12 = row.animation(11);
        add(prop);
    }
    return true;
}

} // namespace vorn
