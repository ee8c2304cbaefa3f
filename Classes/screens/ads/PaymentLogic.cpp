/*
 * Reacts to a successful payment by looking the item up in the shop table, and does nothing for
 * any other status. Without a shop table the lookups give null and 0.
 */
#include "screens/ads/PaymentLogic.h"

#include "vornCore/component/base/Tools.h"
#include "vornCore/component/runData/RDShop.h"

namespace {

constexpr int kPaid = 0;

const vorn::RDShop* getShop()
{
    return vorn::RunDataManager::getInstance().get<vorn::RDShop>();
}

} // namespace

void PaymentLogic::onPaymentResult(int status, int itemId)
{
    if (status != kPaid)
        return;
    getAward(itemId);
    addPayCash(itemId);
}

const std::vector<vorn::Goods>* PaymentLogic::getAward(int itemId)
{
    return getShop() ? getShop()->getGoodsList(itemId) : nullptr;
}

// The table holds the price as text, which is converted here; an unknown item gives 0.
float PaymentLogic::addPayCash(int itemId)
{
    const vorn::ShopItem* item = getShop() ? getShop()->getItemById(itemId) : nullptr;
    return item ? cc::Tools::toFloat(item->text0) : 0;
}
