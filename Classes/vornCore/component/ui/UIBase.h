#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"
#include "vornCore/component/base/CreateT.h"
#include "vornCore/component/ui/Delegate.h"
#include "vornCore/component/ui/data/ElementData.h"

#include <array>
#include <optional>

namespace cc {

/// The base of every form and control.
///
/// The origin of its own space is the point of its rectangle that its anchor type names, the centre at first.
class UIBase : public CreateT<UIBase, engine::Node> {
public:
    enum class UIAnchorType { Center, TopLeft, BottomLeft, TopRight, BottomRight, Top, Bottom, Left, Right };
    // clang-format off
    enum class UIEaseType {
        BackIn, BackOut, BackInOut, BounceIn, BounceOut, BounceInOut, CircleIn, CircleOut, CircleInOut,
        CubicIn, CubicOut, CubicInOut, ElasticIn, ElasticOut, ElasticInOut,
        ExponentialIn, ExponentialOut, ExponentialInOut, QuadraticIn, QuadraticOut, QuadraticInOut,
        QuarticIn, QuarticOut, QuarticInOut, QuinticIn, QuinticOut, QuinticInOut, SineIn, SineOut, SineInOut,
    };
    // clang-format on
    using Callback = std::function<void(UIBase*)>;
    /// Maps an action, which is null when the element has none, to the one to run.
    using ActionWrapper = std::function<engine::Action*(engine::Action*)>;

    static constexpr int kNoAction = -1;
    static constexpr int kEnterActionTag = 100;
    static constexpr int kOutActionTag = 101;

    bool init() override;
    void setCascadeColorAndOpacityEnabled(bool enabled);
    void onEnter() override;
    void onExit() override;

    /// Called when it enters and leaves the scene, and when it has started its enter and its out action.
    Delegate<void, UIBase*> enterList, exitList, enterActionList, outActionList;

    // ---- Names and elements

    void setUIElementName(const std::string& form, const std::string& element);
    const std::string& getFormName() const { return _formName; }
    const std::string& getElementName() const { return _elementName; }
    const LayoutValues& getLayoutValues() const { return _layout; }
    /// Whether it is a form's root or form object.
    bool isForm() const { return _elementName.empty() || _elementName == _formName; }

    /// Adds a child that keeps its place in the world, and that joins in this element's enter and out actions and in
    /// its searches. One that has a parent is ignored.
    virtual void addElement(UIBase* child);
    /// In the order added.
    std::vector<engine::RefPtr<UIBase>> getElements() const;
    UIBase* getParentElement() const { return dynamic_cast<UIBase*>(getParent()); }

    using Node::addChild;
    /// With `fit`, scales the child to this element's size.
    void addChild(engine::Node* child, int z, std::same_as<bool> auto fit) { addChild(fit ? fitted(child) : child, z); }
    void removeFromParentAndCleanup(bool cleanup) override;

    /// This element or one below it, or null.
    UIBase* findChildByName(const std::string& form, const std::string& element);
    UIBase* findChildByIndex(int formIndex, int elementIndex);
    /// The element of that name in this element's own form, if it is a T.
    template <class T = UIBase>
    T* findElement(const std::string& element)
    {
        return dynamic_cast<T*>(findChildByName(_formName, element));
    }

    // ---- Building

    /// Its own elements exist: aligns it by its layout values.
    virtual void onChildCreateComplete();
    /// The whole form exists: `onFormReadyLogic` for it and every element below, parents first.
    void onFormReady();
    virtual void onFormReadyLogic();

    // ---- Placement

    void setContentSize(engine::Size size) override;
    virtual void setAnchorType(UIAnchorType type) { _anchorType = type; }
    UIAnchorType getAnchorType() const { return _anchorType; }
    /// The point that a type names, as a fraction of the size from the bottom left; nothing for an unknown type.
    static std::optional<engine::Vec2> getAnchorFraction(UIAnchorType type);

    /// From the top left of the design screen, y downward.
    const engine::Rect& getLayoutRect() const { return _layoutRect; }
    /// Where its enter action starts from.
    engine::Vec2 getHomePosition() const { return _homePosition; }
    void setHomePosition(engine::Vec2 position) { _homePosition = position; }
    /// Sets the position and the home position.
    void placeAt(engine::Vec2 position);
    /// The z-order that `addElement` gives it.
    int getElementZOrder() const { return _zOrder; }
    void setElementZOrder(int z) { _zOrder = z; }

    /// Stretches it over the gap between `a` and `b` below it, or else from `a`'s left edge to `b`'s right edge.
    virtual void alignWith(bool vertical, UIBase* a, UIBase* b);
    /// The sum of its position and those of the elements above it, whatever their scales.
    engine::Vec2 getWorldPosition() const;
    virtual bool isInScreen() const;
    virtual engine::ProgramState* getBaseGLProgramState() const { return nullptr; }

    // ---- Enter and out actions. Both reach every element below; neither shows, hides or removes anything by itself.

    virtual void beforeRunEnterAction();
    virtual void runEnterAction() { runEnterActionBy({}); }
    virtual void runEnterActionBy(const ActionWrapper& wrap);
    virtual void runOutAction() { runOutActionBy({}); }
    virtual void runOutActionBy(const ActionWrapper& wrap);
    void setActionIds(int enterAction, int outAction);
    int getEnterActionId() const { return _enterAction; }
    int getOutActionId() const { return _outAction; }
    /// Null for a null action or an unknown type.
    static engine::Action* createUIEaseAction(UIEaseType type, engine::Action* action);

    // ---- Touches. Which callbacks fire is up to the control.

    virtual void setTouchEnterCallback(Callback callback) { callbackFor(TouchEvent::Enter) = std::move(callback); }
    virtual void setTouchingCallback(Callback callback) { callbackFor(TouchEvent::Touching) = std::move(callback); }
    /// A completed tap.
    virtual void setTouchEndCallback(Callback callback) { callbackFor(TouchEvent::End) = std::move(callback); }
    virtual void setTouchDoubleCallback(Callback callback) { callbackFor(TouchEvent::Double) = std::move(callback); }
    virtual void setTouchCancelCallback(Callback callback) { callbackFor(TouchEvent::Cancel) = std::move(callback); }
    /// Fires once a press, when that has lasted `seconds`.
    virtual void setTouchAndHoldCallback(Callback callback, float seconds);

    virtual void setSwallowTouches(bool swallow);
    virtual bool isSwallowTouches() const { return _touchListener && _touchListener->isSwallowTouches(); }
    /// While off, no touch anywhere reaches this element or anything drawn beneath it.
    virtual void setTouchEnable(bool enable);
    virtual bool isTouchEnable() const { return !_touchHideLayer; }
    /// While off, this control alone ignores touches.
    virtual void setEnableUserTouch(bool enable) { _userTouchEnabled = enable; }
    virtual bool getEnableUserTouch() const { return _userTouchEnabled; }

    /// Its rectangle in its own space.
    const engine::Rect& getTouchRect() const { return _touchRect; }
    /// The same, unscaled, around its origin in the world.
    engine::Rect getTouchRectInWorldTransform() const;

protected:
    enum class TouchEvent { Enter, Touching, End, Double, Cancel, Hold, Count };

    /// Names it and takes z-order, rectangle, position, size and visibility from its layout values.
    void initFromLayout(const std::string& form, const std::string& element);
    /// The same without the names, which leaves it out of searches.
    void initFromLayout(const LayoutValues& layout);
    /// Takes the anchor type and the enter and out actions from their usual positions.
    void applyCommonValues(const ControlValues& values);

    void setLayoutRect(const engine::Rect& rect) { _layoutRect = rect; }
    /// The point of the layout rectangle that the anchor type names, y downward.
    engine::Vec2 getAnchorInLayout() const;
    /// Stores the type, takes the layout rectangle's size and moves to the point of it that the type names.
    void placeByAnchorType(UIAnchorType type);
    void placeAtWorldPoint(engine::Vec2 point);
    /// Lists an element that is, or will be, somewhere below this one.
    void listElement(UIBase* element) { _elements.emplace_back(element); }
    /// Whether its out action reaches that one of its elements.
    virtual bool sharesOutActionWith(const UIBase&) const { return true; }

    /// Makes the listener that `setSwallowTouches` refers to, for the control to fill in.
    engine::TouchListener& listenToTouches(bool swallow);
    /// Touch modes of boxes: taps inside it, or every touch, with an action for those that end outside.
    enum class AreaTouchMode { None, Inside, Modal };
    /// Whether that action first puts the box into the state that the action file gives the action to start from.
    enum class OutsideActionStart { FromFile, AsItIs };
    void listenAsTouchArea(AreaTouchMode mode, int outsideAction,
                           OutsideActionStart start = OutsideActionStart::FromFile);

    void fire(TouchEvent event);
    bool hasCallback(TouchEvent event) const { return bool(_callbacks[size_t(event)]); }
    float getHoldThreshold() const { return _holdThreshold; }

    bool contains(const engine::Touch& touch) const;
    /// Shown, and not switched off in either way.
    bool acceptsTouches() const;
    /// Whether a button or check box may be pressed by this touch.
    bool acceptsPress(const engine::Touch& touch) const;
    /// Whether a release is a tap: inside, and on a control that was not scrolled away from `pressPosition`.
    bool isTap(const engine::Touch& touch, engine::Vec2 pressPosition) const;
    engine::Vec2 getWorldOrigin() const { return convertToWorldSpace({0, 0}); }

private:
    Callback& callbackFor(TouchEvent event) { return _callbacks[size_t(event)]; }
    engine::Node* fitted(engine::Node* child) const;
    void startAction(int id, int tag, const ActionWrapper& wrap);
    void releaseTouchHideLayer();

    std::string _formName;
    std::string _elementName;
    LayoutValues _layout;
    std::vector<engine::WeakPtr<UIBase>> _elements;

    UIAnchorType _anchorType = UIAnchorType::Center;
    engine::Rect _touchRect;
    engine::Rect _layoutRect;
    engine::Vec2 _homePosition;
    int _alignment = -1;
    int _zOrder = -1;
    int _enterAction = kNoAction;
    int _outAction = kNoAction;

    std::array<Callback, size_t(TouchEvent::Count)> _callbacks;
    float _holdThreshold = 0.5f;
    engine::RefPtr<engine::TouchListener> _touchListener;
    engine::WeakPtr<engine::Node> _touchHideLayer;
    bool _userTouchEnabled = true;
};

} // namespace cc
