/*
 * Runs the loading form with one picture, picked at random, made visible, and calls onCompleted a
 * second later.
 */
#include "screens/scenes/LoadingScene.h"

#include "screens/Effects.h"
#include "vornCore/component/ui/UIManager.h"

#include <array>
#include <cstdlib>

namespace vorn {
namespace {

constexpr const char* kForm = "loading";
constexpr std::array kPictures{"or3", "or4", "or5"};
constexpr float kSeconds = 1;

} // namespace

bool LoadingScene::init()
{
    if (!initWithForm(kForm))
        return false;
    if (cc::UIBase* form = cc::UIManager::getInstance().getFormByName(kForm))
        if (cc::UIBase* picture = form->findElement(kPictures[size_t(std::rand()) % kPictures.size()]))
            picture->setVisible(true);

    // onCompleted is read when the time is up, so it can still be set after init has returned.
    effects::runAfter(this, kSeconds, [this] { effects::notify(onCompleted); });
    return true;
}

} // namespace vorn
