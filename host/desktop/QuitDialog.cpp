/*
 * Builds a panel with two buttons over a shade and adds it to the running scene as a named child.
 * That name is the only record of whether the dialog is open: find looks it up, and open uses the
 * answer to add a dialog or remove the present one. A single listener takes the touches and passes
 * their start and end to onTap, which ends the game or closes the dialog.
 */
#include "host/desktop/QuitDialog.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "engine/scene/drawn/DrawNode.h"
#include "engine/text/Label.h"

#include <climits>
#include <cmath>

using namespace engine;

namespace host {
namespace {

constexpr const char* kName = "host::QuitDialog";
constexpr Color4B kShade{20, 16, 40, 170};
constexpr Color4B kPaper{255, 248, 230, 255};
constexpr Color4B kInk{92, 58, 40, 255};
constexpr Color4B kStayColor{84, 180, 72, 255};
constexpr Color4B kQuitColor{226, 92, 76, 255};
constexpr Size kPanelSize{560, 320};
constexpr Size kButtonSize{220, 88};
constexpr float kCornerRadius = 32;

Node* createBox(Size size, Color4B color, Vec2 centre)
{
    constexpr int kCornerSteps = 8;
    std::vector<Vec2> outline;
    // From the middle of the box to the centre of a corner's arc. For the 560 by 320 panel that is
    // (280 - 32, 160 - 32) = (248, 128).
    const Vec2 reach = size.toVec2() / 2.0f - kCornerRadius;
    int corner = 0;
    // The sides run anticlockwise from the upper right, in step with the angle: corner 0 sweeps 0
    // to 90 degrees, corner 1 sweeps 90 to 180, and so on. Another order would bend the arcs the
    // wrong way.
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = (float(corner) + float(step) / kCornerSteps) * kPi / 2;
            outline.push_back(size.toVec2() / 2.0f + side * reach +
                              kCornerRadius * Vec2(std::cos(angle), std::sin(angle)));
        }
        ++corner;
    }
    DrawNode* box = DrawNode::create();
    box->drawSolidPolygon(outline, Color4F(color));
    box->setContentSize(size);
    // With the anchor in the middle, getAnchorPointInPoints gives the centre of the box, from
    // which addText and addButton measure their offsets.
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPosition(centre);
    return box;
}

void addText(Node* parent, const char* text, float size, Color4B color, Vec2 offset = {})
{
    Label* label = Label::createWithSystemFont(text, size);
    label->setTextColor(color);
    label->setPosition(parent->getAnchorPointInPoints() + offset);
    parent->addChild(label);
}

Node* addButton(Node* panel, const char* text, Color4B color, float x)
{
    Node* button = createBox(kButtonSize, color, panel->getAnchorPointInPoints() + Vec2(x, -70));
    addText(button, text, 42, kPaper);
    panel->addChild(button);
    return button;
}

} // namespace

void QuitDialog::open()
{
    if (QuitDialog* dialog = find())
        dialog->removeFromParent();
    else if (Scene* scene = Director::getInstance().getRunningScene())
        scene->addChild(makeAutoreleased<QuitDialog>(), INT_MAX, kName);
}

QuitDialog* QuitDialog::find()
{
    const Scene* scene = Director::getInstance().getRunningScene();
    // Null also when there is no running scene, or when a child of that name is of another type.
    return scene ? dynamic_cast<QuitDialog*>(scene->getChildByName(kName)) : nullptr;
}

QuitDialog::QuitDialog()
{
    addChild(ColorLayer::create(kShade));
    Node* panel = createBox(kPanelSize, kPaper, Director::getInstance().getWinSize().toVec2() / 2.0f);
    addChild(panel);
    addText(panel, "Leave Tarnaby?", 54, kInk, {0, 64});
    // The centres are 252 apart and the buttons 220 wide, which leaves a gap of 32.
    _stay = addButton(panel, "Stay", kStayColor, -126);
    _quit = addButton(panel, "Quit", kQuitColor, 126);

    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    // Claims each touch as it begins. Together with swallowing, this keeps it from the scene
    // below.
    listener->onTouchBegan = [](Touch&) { return true; };
    listener->onTouchEnded = [this](Touch& touch) { onTap(touch.startLocation, touch.location); };
    EventDispatcher::getInstance().addListener(listener, this);
}

void QuitDialog::onTap(Vec2 start, Vec2 end)
{
    // A tap counts only if it starts and ends on the same button, so a finger can slide off to
    // change its mind.
    const auto hits = [&](const Node* button) {
        return button->containsWorldPoint(start) && button->containsWorldPoint(end);
    };
    if (hits(_quit))
        Director::getInstance().end();
    else if (hits(_stay))
        removeFromParent();
}

} // namespace host
