#include "screens/scenes/LoadingScene.h"

#include "engine/action/Actions.h"
#include "vornCore/component/ui/UIManager.h"

#include <array>
#include <cstdlib>

using namespace engine;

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

    const auto complete = [this] {
        if (onCompleted)
            onCompleted();
    };
    runAction(act::sequence({act::delay(kSeconds), act::call(complete)}));
    return true;
}

} // namespace vorn
