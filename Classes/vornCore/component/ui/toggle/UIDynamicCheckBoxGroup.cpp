/*
 * Builds a row of items from the control's data, shares the bar's width among them and shows the
 * layer of the selected one. A tap does no more than store the new index and set a flag; the next
 * update then lays out the row with transitions, changes the animations, switches the layer and
 * runs the selection action. Positions, widths, looks and actions are all derived from the index
 * and _selected, so nothing else has to be kept in step. Items must exist before they are
 * decorated and laid out.
 */
#include "vornCore/component/ui/toggle/UIDynamicCheckBoxGroup.h"

#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/drawn/NineSliceSprite.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/box/UIAnimations.h"
#include "vornCore/component/ui/label/UILabelTTF.h"

#include <algorithm>
#include <cmath>

namespace cc {
namespace {

using engine::Vec2;

// clang-format off
enum Value {
    // Places in the control's data. One that is read as a point leaves the next number free:
    // kNormalPosition is 8 and kSelectedPosition is 10.
    kEnterAction, kOutAction, kItemCount, kNormalImage, kSelectedImage, kSelectedIndex, kSelectedPercent, kActions,
    kNormalPosition, kSelectedPosition = 10, kAnimationSeconds = 12, kAnimationEase, kTexts, kLabelSource,
    kLabelPosition, kShownLabels = 18, kSeconds, kEase, kLayers, kOldLayerBelow, kLayerZOffset,
    kSelectionAction = 26, kSpecialImage, kSpecialItems, kSpecialPosition, kHighlightImage = 31, kHighlightEase,
};
// clang-format on

constexpr int kTransitionTag = 9001;
/// Keeps a damaged count from exhausting the memory.
constexpr int kMostItems = 256;

const engine::Rect kFixedBar{22, 622, 1300, 128};
constexpr float kFixedSelectedWidth = 400;
const engine::Rect kFixedPicture{0, 0, 200, 128};
const engine::Rect kFixedPictureCenter{4, 4, 192, 120};

bool isAbsent(const std::string& text)
{
    return text.empty() || text == "empty";
}

std::vector<std::string> listAt(const ControlValues& values, Value position)
{
    return isAbsent(values.string(position)) ? std::vector<std::string>() : values.list(position);
}

engine::Texture2D* textureOf(const std::string& image)
{
    return isAbsent(image) ? nullptr : engine::TextureCache::getInstance().addImage(image);
}

// A sprite 200 wide that must fill 400 gets 2. One without a width gets 0, which avoids a division
// by zero.
float scaleToWidth(const engine::Sprite& sprite, float width)
{
    const float ownWidth = sprite.getContentSize().width;
    return ownWidth > 0 ? width / ownWidth : 0;
}

} // namespace

bool UIDynamicCheckBoxGroup::DynamicControlNode::init()
{
    // A color or opacity set on an item, or on the container of all items, has to reach the
    // sprites and labels below it.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void UIDynamicCheckBoxGroup::Transition::move(engine::Node* node, Vec2 position) const
{
    if (seconds > 0)
        run(node, engine::act::moveTo(seconds, position));
    else
        node->setPosition(position);
}

void UIDynamicCheckBoxGroup::Transition::scale(engine::Node* node, float x) const
{
    if (seconds > 0)
        run(node, engine::act::scaleTo(seconds, x, 1));
    else
        node->setScale(x, 1);
}

// The tag allows one transition per node: a new one replaces the one under way, so that two do not
// pull the node to different places. An item moves while its background scales, and as these are
// separate nodes, neither stops the other. Without an ease action the plain one runs.
void UIDynamicCheckBoxGroup::Transition::run(engine::Node* node, engine::Action* action) const
{
    engine::Action* eased = createUIEaseAction(ease, action);
    node->stopActionByTag(kTransitionTag);
    node->runAction(eased ? eased : action)->setTag(kTransitionTag);
}

UIDynamicCheckBoxGroup::UIDynamicCheckBoxGroup(const std::string& form, const std::string& element,
                                               const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    readSettings(values);
    addItems(values.integer(kItemCount));
    decorateItems(values);
    layOut(false);
    listen();
}

// With 4 items the selected one is 400 wide and the others (1300 - 400) / 3 = 300. No settings are
// read, so the first item starts selected, and the transitions keep their 0 seconds and take
// effect at once.
void UIDynamicCheckBoxGroup::initWith(const std::string& selectedImage, const std::string& normalImage, int count)
{
    init();
    setLayoutRect(kFixedBar);
    placeByAnchorType(UIAnchorType::Center);
    _selectedShare = kFixedSelectedWidth / kFixedBar.size.width;
    _looks[kNormal].texture = textureOf(normalImage);
    _looks[kSelected].texture = textureOf(selectedImage);
    // Must be set before addItems, which chooses the class of the backgrounds by it.
    _sliced = true;
    addItems(count);
    layOut(false);
    listen();
}

void UIDynamicCheckBoxGroup::readSettings(const ControlValues& values)
{
    setActionIds(values.integer(kEnterAction), values.integer(kOutAction));
    _selected = values.integer(kSelectedIndex);
    _selectedShare = float(values.integer(kSelectedPercent)) / 100;
    _selectionAction = values.integer(kSelectionAction);
    _shownLabels = ShownLabels(values.integer(kShownLabels));
    _looks = {{{textureOf(values.string(kNormalImage)), values.point(kNormalPosition)},
               {textureOf(values.string(kSelectedImage)), values.point(kSelectedPosition)},
               {textureOf(values.string(kSpecialImage)), values.point(kSpecialPosition)}}};

    _itemTransition = {values.number(kSeconds), UIEaseType(values.integer(kEase))};
    _highlightTransition = {values.number(kSeconds), UIEaseType(values.integer(kHighlightEase))};
    _animationTransition = {values.number(kAnimationSeconds), UIEaseType(values.integer(kAnimationEase))};

    for (const std::string& index : listAt(values, kSpecialItems))
        _specialItems.insert(Tools::toInt(index));
    // The list holds offsets from the layout's first action. The cast to 16 bits lets a large
    // number stand for a negative offset: 65535 counts as -1.
    for (const std::string& offset : listAt(values, kActions))
        _actions.push_back(getLayoutValues().firstAnimation().action + int16_t(Tools::toInt(offset)));
    _layers.configure({listAt(values, kLayers), values.integer(kOldLayerBelow) != 0, values.integer(kLayerZOffset)});
}

void UIDynamicCheckBoxGroup::addItems(int count)
{
    _container = DynamicControlNode::create();
    addChild(_container);
    // A count of zero or less gives a bar without items.
    for (int index = 0; index < std::min(count, kMostItems); ++index) {
        DynamicControlNode* item = _items.emplace_back(DynamicControlNode::create());
        item->background = _sliced ? engine::NineSliceSprite::create() : engine::Sprite::create();
        item->addChild(item->background);
        _container->addChild(item);
    }
}

void UIDynamicCheckBoxGroup::decorateItems(const ControlValues& values)
{
    if (engine::Texture2D* texture = textureOf(values.string(kHighlightImage))) {
        _highlight = engine::Sprite::createWithTexture(texture);
        // Below the items, which have z-order 0.
        _container->addChild(_highlight, -1);
    }

    const std::vector<std::string> texts = listAt(values, kTexts), source = listAt(values, kLabelSource);
    for (int index = 0; index < std::ssize(_items); ++index) {
        DynamicControlNode& item = *_items[size_t(index)];
        // A label needs a text at the item's own place in the list, and both a form and an element
        // name to take its style from.
        if (const std::string* text = elementAt(texts, index); text && source.size() >= 2) {
            engine::Label* label = UILabelTTF::CreateLabelTTFWithUISourceControlData(
                UIManager::getInstance().getUISourceControlData(source[0], source[1]));
            label->setString(UILabelBase::translate(*text));
            label->setPosition(values.point(kLabelPosition));
            item.addChild(item.label = label);
        }
        // The starting role decides whether there is an animation. An item without an action for
        // that role gets none, and update does not add one later.
        if (actionOf(index) >= 0)
            item.animation = addLayoutPlayer(item, {getLayoutValues().firstAnimation().uiAniID, actionOf(index)});
        if (item.animation)
            item.animation->getPlayer()->setPlayState(AniPlayState::Once, true);
    }
}

void UIDynamicCheckBoxGroup::listen()
{
    engine::TouchListener& listener = listenToTouches(false);
    listener.onTouchBegan = [this](engine::Touch& touch) { return acceptsTouches() && contains(touch); };
    listener.onTouchEnded = [this](engine::Touch& touch) {
        // The release point decides, wherever on the bar the press began. It is converted to the
        // container's space, in which the touch rectangles are kept.
        const Vec2 point = _container->convertToNodeSpace(touch.location);
        const auto item =
            std::ranges::find_if(_items, [&](auto& each) { return each->touchRect.containsPoint(point); });
        // The test against end() has to come before roleOf, as the index is no item's when nothing
        // was hit. The selected item and special ones are ignored.
        if (const int index = int(item - _items.begin()); item != _items.end() && roleOf(index) == kNormal) {
            _selected = index;
            // Left to update, so several taps before the next frame cause one relayout.
            _relayoutPending = true;
        }
    };
    scheduleUpdate();
}

// Special is tested first, so a special item keeps its own look and action even if _selected names
// it.
UIDynamicCheckBoxGroup::Role UIDynamicCheckBoxGroup::roleOf(int index) const
{
    return _specialItems.contains(index) ? kSpecial : index == _selected ? kSelected : kNormal;
}

float UIDynamicCheckBoxGroup::selectedWidth() const
{
    return getContentSize().width * _selectedShare;
}

// What the selected item leaves is shared equally: a bar of 1000 with a share of 0.4 and 4 items
// gives 400 and three times 200. A lone item has no others to divide by, hence the 0.
float UIDynamicCheckBoxGroup::normalWidth() const
{
    return _items.size() > 1 ? (getContentSize().width - selectedWidth()) / float(_items.size() - 1) : 0;
}

// Goes by index and not by role, so that the widths still add up to the whole bar when a special
// item is the selected one.
float UIDynamicCheckBoxGroup::widthOf(int index) const
{
    return index == _selected ? selectedWidth() : normalWidth();
}

/// A special item is as wide as a normal one, even when it is selected from the start.
float UIDynamicCheckBoxGroup::backgroundWidthOf(int index) const
{
    return roleOf(index) == kSpecial ? normalWidth() : widthOf(index);
}

// Adds the widths to the left and half the item's own. With widths 200, 400, 200, 200 the centers
// are 100, 400, 700 and 900. A fraction is cut off, so items stand at whole coordinates.
float UIDynamicCheckBoxGroup::centerOf(int index) const
{
    float left = 0;
    for (int before = 0; before < index; ++before)
        left += widthOf(before);
    return std::trunc(left + widthOf(index) / 2);
}

// The list is flat, with three actions per item: item 2, when selected, reads entry 3 * 2 + 1 = 7.
// A list that is too short gives -1, which callers take as no action.
int UIDynamicCheckBoxGroup::actionOf(int index) const
{
    const int* action = elementAt(_actions, kRoleCount * index + roleOf(index));
    return action ? *action : -1;
}

void UIDynamicCheckBoxGroup::update(float)
{
    // Clears the flag as it reads it, so a frame without a new selection costs nothing more.
    if (!std::exchange(_relayoutPending, false))
        return;
    layOut(true);
    for (int index = 0; index < std::ssize(_items); ++index)
        if (AniPlayer* animation = _items[size_t(index)]->animation; animation && actionOf(index) >= 0)
            animation->getPlayer()->setActionID(actionOf(index), true, 0);
    setCurrentLayerByIndex(_selected);
    GameActionLibrary::getInstance().runActionByNode(this, _selectionAction);
}

void UIDynamicCheckBoxGroup::layOut(bool animated)
{
    const Transition atOnce;
    // Puts the container's zero half a width to the left of the bar's origin, so item positions
    // can be counted from 0 up to the width.
    _container->setPosition(-getContentSize().width / 2, 0);
    for (int index = 0; index < std::ssize(_items); ++index)
        layOutItem(index, animated ? _itemTransition : atOnce, animated ? _animationTransition : atOnce);
    if (_highlight && elementAt(_items, _selected)) {
        // The highlight takes its new width at once, and just its move is animated.
        _highlight->setScaleX(scaleToWidth(*_highlight, widthOf(_selected)));
        (animated ? _highlightTransition : atOnce).move(_highlight, {centerOf(_selected), 0});
    }
}

void UIDynamicCheckBoxGroup::layOutItem(int index, const Transition& transition, const Transition& animationMove)
{
    DynamicControlNode& item = *_items[size_t(index)];
    const Look& look = _looks[roleOf(index)];
    const float x = centerOf(index), width = widthOf(index), height = getContentSize().height;

    // Has to come before the scaling, which divides by the width of the picture set here.
    dress(*item.background, look.texture);
    transition.scale(item.background, scaleToWidth(*item.background, backgroundWidthOf(index)));
    transition.move(&item, {x, 0});
    // Set to the final place at once, so during a move taps already go by the new layout. A center
    // of 400 and a width of 400 give 200 to 600.
    item.touchRect = {x - width / 2, -height / 2, width, height};

    if (item.animation)
        animationMove.move(item.animation, look.animationPosition);
    if (item.label)
        item.label->setVisible(_shownLabels == ShownLabels::All ||
                               _shownLabels == (index == _selected ? ShownLabels::Selected : ShownLabels::Unselected));
}

void UIDynamicCheckBoxGroup::dress(engine::Sprite& background, engine::Texture2D* texture) const
{
    // A role without a picture hides the background; it is shown again when the item gets a role
    // that has one.
    background.setVisible(texture != nullptr);
    if (!texture)
        return;
    background.setTexture(texture);
    background.setTextureRect(_sliced ? kFixedPicture : engine::Rect({0, 0}, texture->getContentSize()));
    // The cast holds because addItems made nine-slice sprites under the same flag, so _sliced must
    // not change once there are items.
    if (_sliced)
        static_cast<engine::NineSliceSprite&>(background).setCapInsets(kFixedPictureCenter);
}

void UIDynamicCheckBoxGroup::onChildCreateComplete()
{
    UIBase::onChildCreateComplete();
    // Shows the layer of the item that is selected from the start, which no tap would do.
    setCurrentLayerByIndex(_selected);
}

void UIDynamicCheckBoxGroup::onFormReadyLogic()
{
    const LayoutValues& layout = getLayoutValues();
    const RectMode mode = layout.rectMode();
    if (mode < RectMode::Move || mode > RectMode::ResizeEvenly)
        return;

    engine::Rect rect = layout.adaptedRect();
    // Move takes the center of the adapted rectangle but keeps the unscaled size: a center of
    // (500, 60) and a size of 1000 by 100 give the origin (0, 10).
    if (const engine::Size unscaled = layout.rect().size; mode == RectMode::Move)
        rect = {rect.getCenter() - unscaled.toVec2() / 2.f, unscaled};
    setLayoutRect(rect);
    placeAtWorldPoint(Tools::ConvertPointFromGL(rect.getCenter()));
    // Must come before layOut, which derives the widths from the content size.
    setContentSize(rect.size);
    if (mode == RectMode::Resize)
        layOut(false);
}

void UIDynamicCheckBoxGroup::onExit()
{
    // The skip entries are held by the shared UIManager and would outlast this control.
    _layers.stopSkipping();
    UIBase::onExit();
}

} // namespace cc
