/*
 * Finds the areas that a guide step points at, lays the tip over them and completes the step on a
 * fitting tap. The areas are looked up again on each use, so a layout that moves between two
 * events is followed. The subclasses only say where the areas are and where the step taps by
 * itself.
 */
#include "screens/guides/TapSteps.h"

#include "vornCore/component/ui/UIManager.h"

#include <algorithm>

namespace vorn {
namespace {

constexpr int kLastDeafFrame = 20;

} // namespace

void TapAreasStep::enter()
{
    if (const Areas areas = findAreas(); !areas.empty())
        showOverlay(kLayout, areas, areas.front().getCenter() + point(kAnimationOffset));
}

void TapAreasStep::update()
{
    if (!isAtFrame(kAutoFrame))
        return;
    if (!isYes(kPassThrough))
        complete(kLayout);
    else if (const Areas areas = findAreas(); !areas.empty())
        injectTap(tapPointOf(areas.front()));
}

bool TapAreasStep::touchBegan(engine::Touch& touch)
{
    if (refusesUntil(kLastDeafFrame, touch))
        return false;
    judge(touch, true);
    return true;
}

void TapAreasStep::touchEnded(engine::Touch& touch)
{
    // judge comes before hasRun, so a tap that is too early is still judged; it just cannot
    // complete the step.
    if (!skips(touch) && judge(touch, !isLocked()) && hasRun(kLeastFrames))
        complete(kLayout);
}

bool TapAreasStep::judge(const engine::Touch& touch, bool mayCount)
{
    const Areas areas = findAreas();
    if (!areas.empty() && isYes(kAnywhere))
        return admit(true, false);
    // Without areas any_of is false, so nothing counts, whatever kAnywhere says.
    const auto isTouched = [&](const engine::Rect& area) { return area.containsPoint(touch.location); };
    return admit(mayCount && std::ranges::any_of(areas, isTouched), isYes(kPassThrough));
}

TapAreasStep::Areas TapElementStep::findAreas() const
{
    const cc::UIManager& ui = cc::UIManager::getInstance();
    cc::UIBase* form = ui.getFormByName(text(kForm));
    if (!form)
        form = ui.getPopUpForm(text(kForm));
    const cc::UIBase* element = form ? form->findElement(text(kTarget)) : nullptr;
    if (!element) {
        giveUp("no open form \"" + text(kForm) + "\" has an element \"" + text(kTarget) + "\"");
        return {};
    }
    const engine::Size size = element->getLayoutRect().size;
    // The converted point becomes the centre: a size of 100 by 40 at (300, 200) spans (250, 180)
    // to (350, 220).
    return {engine::Rect(element->convertToWorldSpace({}) - size.toVec2() / 2.f, size)};
}

TapAreasStep::Areas TapCellsStep::findAreas() const
{
    const UIFormGame* hud = findHud();
    return hud ? squaresOf(*hud, findCells(*hud, kTarget)) : Areas();
}

} // namespace vorn
