#pragma once

#include "vornCore/component/runData/RDGoodsData.h"

#include <vector>

/// Looks a purchase up in the shop table. The game sells nothing yet, so nothing is granted.
class PaymentLogic {
public:
    static void onPaymentResult(int status, int itemId);

    /// The item's goods, or null.
    static const std::vector<vorn::Goods>* getAward(int itemId);
    /// The item's price, or 0.
    static float addPayCash(int itemId);
};
