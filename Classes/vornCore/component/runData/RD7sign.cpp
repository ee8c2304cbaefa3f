/*
 * Resolves the rewards of a day in two stages: the day's text gives positions in the list of
 * signs, and each sign gives an item id and a count. Both lists are read at `init`, while the
 * items are looked up in RDItemData at each call.
 */
#include "vornCore/component/runData/RD7sign.h"

#include "engine/core/Value.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {

bool RD7sign::init()
{
    init1();
    for (int day = 0; day < kDays; ++day)
        _days[day] = GameDataRow(GameDataTable::SignDays, day).text(0);
    return true;
}

bool RD7sign::init1()
{
    _signs = Sign::readFrom(GameDataRow::allOf(GameDataTable::Goods));
    return true;
}

std::vector<Sign> RD7sign::getRewardByday(int day) const
{
    std::vector<Sign> signs;
    // A day outside the week gives an empty list. The text "0;3" picks the first and the fourth
    // sign, and positions without a sign are skipped.
    if (const std::string* positions = cc::elementAt(_days, day))
        for (const std::string& position : cc::Tools::split(*positions, ";"))
            if (const Sign* sign = cc::elementAt(_signs, engine::Value(position).asInt()))
                signs.push_back(*sign);
    return signs;
}

std::vector<SignReward> RD7sign::getRewardItemByday(int day) const
{
    const auto* items = RunDataManager::getInstance().get<RDItemData>();
    std::vector<SignReward> rewards;
    // A sign whose item is not found still gets an entry, with a null item, so callers must check
    // it.
    for (const Sign& sign : getRewardByday(day))
        rewards.push_back({items ? items->getItemById(sign.goodsId) : nullptr, sign.count});
    return rewards;
}

} // namespace vorn
