/*
 * Feeds inputs to the form, guide and rich text readers and then uses what they produced. The form
 * and guide targets set up the interface on the stage and play it with scripted touches, while the
 * text target draws a single frame. The interface managers are shared by all inputs.
 */
#include "engine/scene/Director.h"
#include "tests/fuzz/targets/Sandbox.h"
#include "vornCore/component/ui/UIBase.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/richText/RichText.h"
#include "vornCore/component/ui/richText/UIRichTextSimple.h"
#include "vornCore/component/ui/teach/TeachDataManager.h"
#include "vornCore/component/ui/teach/TeachManager.h"

namespace fuzz {
namespace {

/// Plays, with a drag and then a tap in the middle of the screen.
void playWithTouches()
{
    using enum engine::TouchPhase;
    const engine::View& view = *engine::Director::getInstance().getView();
    const engine::Vec2 middle{360, 640}, aside{400, 600};
    const std::vector<std::vector<std::pair<engine::TouchPhase, engine::Vec2>>> frames{
        {{Began, middle}}, {{Moved, aside}, {Ended, aside}}, {{Began, middle}, {Ended, middle}}};
    // The iterator lives in the callback and moves on one batch a frame: press, then drag and
    // release, then tap. The fourth frame of play finds the list used up and sends no touch.
    play([&, frame = frames.begin()]() mutable {
        if (frame != frames.end())
            for (const auto& [phase, point] : *frame++)
                view.handleTouch(phase, 0, point);
    });
}

} // namespace

/// The layout file, then the control file, of a form "f".
bool forms(Input input)
{
    asFiles(input, {"layout.bin", "controls.bin"});
    cc::UIManager& ui = cc::UIManager::getInstance();
    // The control file is read only if the layout was accepted.
    if (!ui.initUIDataWithFile("layout.bin") || !ui.initUIControlDataWithFile("controls.bin"))
        return false;
    ui.initUISystem(&stage());
    if (!ui.popUpFormByName("f"))
        return false;
    playWithTouches();
    return true;
}

bool guides(Input input)
{
    if (!cc::TeachDataManager::getInstance().initWithFile(asFile(input)))
        return false;
    cc::UIManager::getInstance().initUISystem(&stage());
    cc::TeachManager::getInstance().runTeachByIndex(0);
    playWithTouches();
    // The teach manager outlives the input, so a guide left running would carry over into the next
    // one.
    cc::TeachManager::getInstance().clear();
    return true;
}

/// Laid out in one row or, for an odd length, wrapped.
bool markup(Input input)
{
    cc::UIRichTextSimple::addAniPlayerTagDescription();
    cc::RichText* text = cc::RichText::create();
    const bool wellFormed = text->initWithXML(std::string(input));
    // The length decides the layout, so an input gives the same one each time it is run. Malformed
    // text is laid out and drawn as well, and its result is returned afterwards.
    text->ignoreContentAdaptWithSize(input.size() % 2 == 0);
    text->setContentSize({200, 200});
    show(text);
    draw();
    return wellFormed;
}

} // namespace fuzz
