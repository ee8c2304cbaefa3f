/*
 * Supplies the step types with their overlay, touch rules and ways to move on. What a step builds
 * is attached to the teach layer under a tag, and later events find it again by that tag. The
 * dimming layer hangs under the clipping node, the holes under its stencil, and other nodes
 * directly on the layer. Every way to move on goes through nextStep, whose callback has no effect
 * once its step or its guide is over.
 */
#include "vornCore/component/ui/teach/TeachStep.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "engine/scene/drawn/NineSliceSprite.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/richText/UIRichTextSimple.h"

#include <algorithm>

namespace cc {
namespace {

namespace act = engine::act;
using engine::Node;
using engine::Vec2;

constexpr float kShuttleBackSeconds = 0.01f;

// Tint and opacity pass down one level per flag, so createAnimation needs this on the group and on
// the player inside it.
Node* cascading(Node* node)
{
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    return node;
}

/// A negative id means none; any other that the library lacks is reported.
bool isRunnable(int action)
{
    const bool exists = GameActionLibrary::getInstance().hasGameAction(action);
    if (!exists && action >= 0)
        engine::reportMissingAsset("action", std::to_string(action));
    return exists;
}

// Joins `then` to the library's action in a single sequence, so it starts when that action has
// finished.
void runThen(Node* node, int action, engine::Action* then)
{
    GameActionLibrary::getInstance().runActionByNodeBy(node, action, [then](engine::Action* first) {
        return act::sequence({first, then});
    });
}

void injectTouch(engine::TouchPhase phase, Vec2 point)
{
    if (const engine::View* view = engine::Director::getInstance().getView())
        view->handleTouch(phase, 0, view->designToFrame(point));
}

} // namespace

void TeachStep::prepare(int thresholdField)
{
    lock();
    _layer.getClippingNode().setAlphaThreshold(decimal(thresholdField));
}

Node& TeachStep::findOrAddDim()
{
    // An existing dimming layer is reused with the opacity it has, so the screen does not flash
    // black between steps.
    if (!findDim())
        _layer.getClippingNode().addChild(engine::ColorLayer::create({0, 0, 0, 255}), 0, kDimTag);
    return *findDim();
}

void TeachStep::showDim(int opacityField)
{
    // Without the clamp the cast would wrap: 300 would become 44.
    findOrAddDim().setOpacity(uint8_t(std::clamp(integer(opacityField), 0, 255)));
}

void TeachStep::addHole(const engine::Rect& area, Tag tag, int imageField, int enterField)
{
    auto* sprite = createPicture<engine::Sprite>(text(imageField));
    // An empty texture would make the scale below a division by zero.
    if (!sprite || sprite->getTextureRect().isEmpty())
        return;
    // Stretches the picture to the area: one of 50 by 50 over an area of 200 by 100 is scaled by 4
    // and 2.
    const Vec2 scale = area.size.toVec2() / sprite->getTextureRect().size.toVec2();
    sprite->setScale(scale.x, scale.y);

    // The enter action runs on this outer node, so an action that sets a scale does not overwrite
    // the sprite's own.
    Node* hole = Node::create();
    hole->addChild(sprite);
    hole->setPosition(area.getCenter());
    _layer.getStencil().addChild(hole, 0, tag);
    runAction(hole, enterField);
}

Node* TeachStep::createGroup()
{
    return cascading(Node::create());
}

Node* TeachStep::createAnimation(int animationField) const
{
    const std::vector<int>& ids = data().getTeachAniDataBy(_teach, _step, animationField);
    if (ids[0] < 0 || ids[1] < 0)
        return nullptr;
    AniPlayer* player = AniPlayer::create(UIManager::getInstance().getAniFileNameByUIAniID(ids[0]), ids[1]);
    if (!player)
        return nullptr;
    Node* group = createGroup();
    group->addChild(cascading(player));
    return group;
}

void TeachStep::fillTip(Node& group, const Tip& tip)
{
    auto* label = UIRichTextSimple::create(tip.text, tip.area, false, tip.lineSpacing);
    label->setPosition(tip.textPosition);
    group.addChild(label);

    auto* bubble = createPicture<engine::NineSliceSprite>(tip.bubbleImage);
    if (!bubble)
        return;
    // A zero in either coordinate of the origin leaves the sprite's insets as they are.
    if (tip.capInsets.origin.x != 0 && tip.capInsets.origin.y != 0)
        bubble->setCapInsets(tip.capInsets);
    // The margin counts on both sides: text of 100 by 40 with a margin of 10 by 5 gives a bubble
    // of 120 by 50.
    bubble->setContentSize(engine::Size(label->getRealSize().toVec2() + 2.f * tip.margin));
    group.addChild(bubble, kBehindText);
}

void TeachStep::show(Node* node, Tag tag, Vec2 position, int enterField)
{
    if (!node)
        return;
    node->setPosition(position);
    _layer.addChild(node, 0, int(tag));
    runAction(node, enterField);
}

// The first run starts wherever the animation stands, so show it at `from` to make that run like
// the later ones. The way back is a jump of a hundredth of a second.
void TeachStep::shuttleAnimation(Vec2 from, Vec2 to, int secondsField)
{
    if (Node* animation = _layer.getChildByTag(kAnimationTag))
        animation->runAction(act::repeatForever(
            act::sequence({act::moveTo(decimal(secondsField), to), act::moveTo(kShuttleBackSeconds, from)})));
}

void TeachStep::runAction(Node* node, int actionField) const
{
    if (node && isRunnable(action(actionField)))
        GameActionLibrary::getInstance().runActionByNode(node, action(actionField));
}

void TeachStep::retire(Tag tag, int exitField)
{
    const Node& parent = tag == kHoleTag || tag == kSecondHoleTag ? _layer.getStencil() : _layer;
    while (Node* node = parent.getChildByTag(tag)) {
        // Removal comes later, so without this the loop would find the same node again and not
        // end. It also frees the tag for a new node at once.
        node->setTag(Node::kNoTag);
        if (action(exitField) < 0)
            engine::post(node, [node] { node->removeFromParent(); });
        else if (isRunnable(action(exitField)))
            runThen(node, action(exitField), act::removeSelf());
    }
}

bool TeachStep::refusesUntil(int frame, engine::Touch& touch) const
{
    // The count starts at 0, so a frame of 10 refuses counts 0 to 10 and lets 11 through, while a
    // negative frame refuses nothing.
    const bool refuses = _layer.getStepFrames() <= frame;
    if (refuses)
        touch.stopPropagation();
    return refuses;
}

bool TeachStep::admit(bool wanted, bool passThrough)
{
    _layer.setTouchCallBackLocked(!wanted);
    // `passThrough` matters just for a wanted touch; admit(false, true) still swallows.
    _layer.setSwallowTouches(!wanted || !passThrough);
    return wanted;
}

void TeachStep::injectTap(Vec2 point)
{
    injectTouch(engine::TouchPhase::Began, point);
    // The release is not tied to the step, so the touch is completed even if the press has moved
    // the guide on.
    engine::post([point] { injectTouch(engine::TouchPhase::Ended, point); });
}

Vec2 TeachStep::insideCorner(const engine::Rect& area, Vec2 direction)
{
    constexpr float kInset = 0.5f;
    // For an area of 100 by 40 centred on (50, 20), the direction (1, 1) gives (99.5, 39.5). An
    // area narrower than 1 yields its centre on that axis.
    const Vec2 reach{std::max(area.size.width / 2 - kInset, 0.f), std::max(area.size.height / 2 - kInset, 0.f)};
    return area.getCenter() + direction * reach;
}

std::function<void()> TeachStep::nextStep() const
{
    // The token expires when another step begins, so of several pending calls the first one moves
    // on and the rest do nothing. The end of a guide begins no step, hence the second check
    // against the manager's layer.
    return engine::guarded(_layer.getStepToken(), [layer = &_layer] {
        if (TeachManager::getInstance().getLayer() == layer)
            TeachManager::getInstance().runNextTeachData();
    });
}

void TeachStep::advance()
{
    // Posted, so that the handler that asks can finish while its own step is still the current
    // one.
    engine::post(nextStep());
}

void TeachStep::advanceAfterDimAction(int actionField)
{
    // With nothing to run, the next step is entered before this returns, unlike in advance(), so
    // the caller should have nothing left to do for the old step.
    if (findDim() && isRunnable(action(actionField)))
        runThen(findDim(), action(actionField), act::call(nextStep()));
    else
        nextStep()();
}

} // namespace cc
