/*
 * Carries out the instant actions of the action file, from sounds and animations to forms, pop-ups
 * and touch. Each function gets the node that the action runs on and reaches the managers through
 * their singletons. Forms and pop-ups are found by name at the moment of the call, not when the
 * action is built.
 */
#include "vornCore/component/action/ActionCallbacks.h"

#include "engine/core/Scheduler.h"
#include "vornCore/component/action/ActionCreatorRegistry.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/particle/ParticleGroup.h"
#include "vornCore/component/sound/SoundManager.h"
#include "vornCore/component/ui/UIManager.h"

namespace cc::callbacks {
namespace {

// showForm, removeForm and findForm share this layer, so a form shown by one action can be found
// by another.
constexpr UIManager::MainFormLayerIndex kFormLayer = 0;
enum FormPlace { kMainForm, kPopUp };

UIManager& ui()
{
    return UIManager::getInstance();
}

// Any other value of where finds nothing, and runOnElement then does nothing.
UIBase* findForm(int where, const std::string& name)
{
    return where == kPopUp      ? ui().getPopUpForm(name)
           : where == kMainForm ? ui().getFormByName(name, kFormLayer)
                                : nullptr;
}

void close(UIBase* popUp)
{
    if (popUp)
        popUp->runOutAction();
}

} // namespace

void callHost(Node*, int number)
{
    // A copy is called, so the running function stays alive even if the call replaces
    // customCallback.
    if (const auto callback = ActionCreatorRegistry::getInstance().customCallback)
        callback(number);
}

void runAction(Node* target, int actionId)
{
    GameActionLibrary::getInstance().runActionByNode(target, actionId);
}

void setZOrder(Node* target, int z)
{
    target->setLocalZOrder(z);
}

void playSound(Node* target, const std::string& file)
{
    if (target->isVisible())
        SoundManager::getInstance().playSound(file);
}

void playMusic(Node* target, const std::string& file)
{
    if (!target->isVisible())
        return;
    // An empty name means stop the music; a hidden target can neither stop nor start it.
    if (file.empty())
        SoundManager::getInstance().setMusicStop();
    else
        SoundManager::getInstance().playMusic(file);
}

void playAnimation(Node* target, const std::string& file, int action)
{
    AniPlayer* player = AniPlayer::create(file, action, 0, true, AniPlayState::Once, AniPlayType::Forward);
    if (!player)
        return;
    // Removal is posted instead of done here, because the player is still inside its own call-back
    // and could be destroyed under it.
    player->setPlayOverFunction([player](void*) { engine::post(player, [player] { player->removeFromParent(); }); });
    target->addChild(player);
}

void playParticles(Node* target, const std::string& group)
{
    if (Node* particles = ExtendParticleDataManager::getInstance().createParticleGroupByName(group)) {
        particles->setPosition(0, 0);
        target->addChild(particles);
    }
}

void showForm(Node*, const std::string& name)
{
    ui().runWithFormByName(name, kFormLayer);
}

void removeForm(Node*, const std::string& name)
{
    // Looked up before the manager forgets the name; afterwards the form could not be found by it
    // and would stay in its parent.
    UIBase* form = ui().getFormByName(name, kFormLayer);
    ui().removeExistFormFromMapByName(name, kFormLayer);
    if (form)
        form->removeFromParent();
}

void openPopUp(Node*, const std::string& name)
{
    ui().popUpFormByName(name, false);
}

void closePopUp(Node*, const std::string& name)
{
    close(ui().getPopUpForm(name));
}

void removePopUp(Node*, const std::string& name)
{
    ui().removePopUpFormByName(name);
}

void closeOwnPopUp(Node* target)
{
    const auto* element = dynamic_cast<UIBase*>(target);
    // An element whose form is not an open pop-up closes nothing; the top one is not taken in its
    // place.
    close(element ? ui().getPopUpForm(element->getFormName()) : ui().getTopPopUpForm());
}

void removeOwnPopUp(Node* target)
{
    if (const auto* element = dynamic_cast<UIBase*>(target))
        ui().removePopUpFormByName(element->getFormName());
    else
        ui().removePopUpForm();
}

void setTouch(Node* target, int enabled)
{
    auto* element = dynamic_cast<UIBase*>(target);
    // Values other than 0 and 1 leave the touch setting as it is.
    if (element && (enabled == 0 || enabled == 1))
        element->setEnableUserTouch(enabled);
}

void runOnElement(Node*, int where, const std::string& form, const std::string& element, int actionId)
{
    // The action runs on the named element, not on the node that triggered it.
    if (UIBase* root = findForm(where, form))
        runAction(root->findChildByName(root->getFormName(), element), actionId);
}

} // namespace cc::callbacks
