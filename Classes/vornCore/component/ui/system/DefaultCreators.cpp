/*
 * Ties the type numbers in the control data to the classes built for them. One table pairs each
 * number with an instance of the `create` template, and `registerUIDefaultCreater` hands the pairs
 * to the UI manager, whose form builder looks them up by control type. This has to happen before
 * the first form is built: an element that depends on a missing creator is left out of its form,
 * along with everything below it.
 */
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/box/UIAniBox.h"
#include "vornCore/component/ui/box/UIButton.h"
#include "vornCore/component/ui/box/UISkillButton.h"
#include "vornCore/component/ui/container/UIClipBox.h"
#include "vornCore/component/ui/container/UIFlowLayoutPanel.h"
#include "vornCore/component/ui/container/UIRelativeBox.h"
#include "vornCore/component/ui/container/UIShrinkGroup.h"
#include "vornCore/component/ui/label/UILabelFNT.h"
#include "vornCore/component/ui/label/UILabelTTF.h"
#include "vornCore/component/ui/list/UIListView.h"
#include "vornCore/component/ui/media/UIBGSprite.h"
#include "vornCore/component/ui/media/UIParticleBox.h"
#include "vornCore/component/ui/media/UIScale9SpriteBox.h"
#include "vornCore/component/ui/media/UIVideoPlayBox.h"
#include "vornCore/component/ui/richText/UIRichTextSimple.h"
#include "vornCore/component/ui/toggle/UICheckBox.h"
#include "vornCore/component/ui/toggle/UICheckBoxGroup.h"
#include "vornCore/component/ui/toggle/UIDynamicCheckBoxGroup.h"
#include "vornCore/component/ui/toggle/UIMultiLayerCheckBoxGroup.h"
#include "vornCore/component/ui/value/UIEditBox.h"
#include "vornCore/component/ui/value/UIJoyStick.h"
#include "vornCore/component/ui/value/UIJoyStickWithFourButton.h"
#include "vornCore/component/ui/value/UIProgressBar.h"
#include "vornCore/component/ui/value/UISlider.h"

namespace cc {
namespace {

template <class Control>
UIBase* create(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    // Construction takes two steps because a constructor cannot return a failure: `init` reports
    // it, and `autoreleaseIf` receives that result with the object.
    auto* control = new Control(form, element, data);
    return autoreleaseIf(control->init(), control);
}

struct ControlKind {
    int typeId; ///< As in the control data file.
    // All instances of the template share one signature, so naming any of them gives the pointer
    // type for the whole table.
    decltype(&create<UIAniBox>) creator;
};

// The numbers belong to the data format: changing one makes existing forms build another class.
// The order of the rows has no meaning.
constexpr ControlKind kControlKinds[] = {
    {0, create<UIAniBox>},
    {1, create<UIButton>},
    {2, create<UILabelTTF>},
    {3, create<UILabelFNT>},
    {4, create<UIProgressBar>},
    {5, create<UICheckBox>},
    {6, create<UICheckBoxGroup>},
    {7, create<UIMultiLayerCheckBoxGroup>},
    {8, create<UIListView>},
    {9, create<UISkillButton>},
    {10, create<UIJoyStick>},
    {11, create<UISlider>},
    {12, create<UIRichTextSimple>},
    {13, create<UIEditBox>},
    {14, create<UIJoyStickWithFourButton>},
    {15, create<UIFlowLayoutPanel>},
    {16, create<UIShrinkGroup>},
    {17, create<UIParticleBox>},
    {18, create<UIScale9SpriteBox>},
    {19, create<UIVideoPlayBox>},
    {20, create<UIClipBox>},
    {21, create<UIRelativeBox>},
    {22, create<UIBGSprite>},
    {23, create<UIDynamicCheckBoxGroup>},
};

} // namespace

void registerUIDefaultCreater()
{
    // The builder keeps one creator per number and the last one registered wins, so a replacement
    // for a built-in kind has to be registered after this loop.
    for (const auto& [typeId, creator] : kControlKinds)
        UIManager::getInstance().registerUIControlCreateFunc(typeId, creator);
}

} // namespace cc
