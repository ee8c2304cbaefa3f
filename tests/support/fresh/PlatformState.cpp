// The platform: saved progress as loaded, the reports, the service client and the Java part's callbacks.
#include "platform/java/ClientSDK.h"
#include "platform/progress/UserManager.h"
#include "platform/reports/DcUtil.h"
#include "platform/service/ServerFunction.h"
#include "tests/support/FreshState.h"

namespace {

void reset()
{
    UserManager::getInstance() = UserManager();
    DcUtil::dotUrl.clear();
    DcUtil::appid.clear();
    DcUtil::uid.clear();
    DcUtil::version.clear();
    cc::ServerFunction::servers = {};
    cc::ServerFunction::resetInstance();
    ClientSDK::forgetResultCallbacks();
    ClientSDK::onRestoreSuccessCallback = {};
}

const bool added = test::FreshState::add(test::FreshState::Layer::Platform, reset);

} // namespace
