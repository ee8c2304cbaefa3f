/*
 * Shows a score in an outline colour that depends on the item, lets it float up and then removes
 * itself. The constructor fetches the label from a form and colours it; setString starts the
 * animation, so it comes last and ends the node's life on screen.
 */
#include "world_map/panels/ScoreLabel.h"

#include "engine/action/Actions.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/label/UILabelTTF.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kFloatUpAction = 70;
constexpr Color4B kNeutralOutline{238, 207, 133, 255};
/// From Color1 on.
constexpr std::array<Color4B, 6> kAnimalOutlines{{{47, 162, 243, 255},
                                                  {47, 232, 53, 255},
                                                  {255, 78, 0, 255},
                                                  {157, 60, 255, 255},
                                                  {246, 80, 80, 255},
                                                  {255, 180, 0, 255}}};

} // namespace

ScoreLabel* ScoreLabel::create(GameItemType type, AnimalTypeConfig color)
{
    return makeAutoreleased<ScoreLabel>(type, color);
}

ScoreLabel::ScoreLabel(GameItemType type, AnimalTypeConfig color)
    : _label(cc::UIManager::getInstance().createUIControlByName<cc::UILabelTTF*>("battleui", "tb7", true))
{
    if (!_label)
        return;
    _label->setPosition(0, 0);
    addChild(_label);
    setOutlineColor(getColorbyItemType(type, color));
}

Color4B ScoreLabel::getColorbyItemType(GameItemType type, AnimalTypeConfig color)
{
    // Color1 is entry 0 of the table. Items other than animals, and colours without an entry, get
    // the neutral outline.
    const Color4B* outline = cc::elementAt(kAnimalOutlines, toInt(color) - toInt(AnimalTypeConfig::Color1));
    return type == GameItemType::Animal && outline ? *outline : kNeutralOutline;
}

void ScoreLabel::setString(const std::string& text)
{
    if (!_label) {
        // With no label there is no animation to wait for, so the node goes by an action of its
        // own.
        runAction(act::removeSelf());
        return;
    }
    _label->setString(text);
    // The action runs on the label, but its end removes this node and the label with it.
    _label->runAction(act::sequence({cc::GameActionLibrary::getInstance().getGameActionBy(kFloatUpAction),
                                     act::call([this] { removeFromParent(); })}));
}

void ScoreLabel::setOutlineColor(Color4B color)
{
    Label* text = _label ? _label->getBaseLabel() : nullptr;
    // Only a label that already has an outline is recoloured; its width is kept, less any
    // fraction, so 2.5 becomes 2.
    if (text && text->getStyle().outline)
        text->enableOutline(color, std::trunc(text->getStyle().outline->width));
}
