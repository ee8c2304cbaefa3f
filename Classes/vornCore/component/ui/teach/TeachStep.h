#pragma once

#include "vornCore/component/ui/teach/TeachDataManager.h"
#include "vornCore/component/ui/teach/TeachManager.h"
#include "vornCore/component/ui/teach/UITeachLayerBase.h"

namespace cc {

/// The base of the step types: one step's fields, and what steps build on their layer.
///
/// An object lives for a single event, so what must last is kept on the layer. A type hides the handlers that it needs.
/// Points are in the world, and a parameter named `...Field` is the position of a field.
class TeachStep {
public:
    enum Tag { kDimTag = 10, kHoleTag, kSecondHoleTag, kAnimationTag, kTipTag };

    TeachStep(UITeachLayerBase* layer, int teach, int step) : _layer(*layer), _teach(teach), _step(step) {}

    void enter() {}
    void update() {}
    bool touchBegan(engine::Touch&) { return true; }
    void touchMoved(engine::Touch&) {}
    void touchEnded(engine::Touch&) {}

    template <class Step>
    static void registerAs(int type);

protected:
    static constexpr int kBehindText = -1;

    struct Tip {
        std::string text;
        engine::Rect area;
        engine::Vec2 textPosition;
        std::string bubbleImage;
        engine::Rect capInsets;
        engine::Vec2 margin;
        float lineSpacing = 0;
    };

    // ---- Fields

    int integer(int field) const { return data().getTeachIntDataBy(_teach, _step, field); }
    bool isYes(int field) const { return data().getTeachListDataBy(_teach, _step, field) == 1; }
    float decimal(int field) const { return data().getTeachFloatDataBy(_teach, _step, field); }
    const std::string& text(int field) const { return data().getTeachStringDataBy(_teach, _step, field); }
    const engine::Rect& rect(int field) const { return data().getTeachRectDataBy(_teach, _step, field); }
    engine::Vec2 point(int field) const { return data().getTeachVec2DataBy(_teach, _step, field); }
    int action(int field) const { return data().getTeachActionDataBy(_teach, _step, field); }
    int getTeachIndex() const { return _teach; }
    int getStepIndex() const { return _step; }
    bool isLastStep() const { return _step >= data().getTeachDataCountByIndex(_teach) - 1; }

    // ---- The overlay. A picture or an animation that is missing is left out.

    UITeachLayerBase& layer() const { return _layer; }
    /// Locks the touch callback and sets the holes' alpha threshold.
    void prepare(int thresholdField);
    engine::Node* findDim() const { return _layer.getClippingNode().getChildByTag(kDimTag); }
    /// The dimming layer, which starts fully black and stays for the following steps.
    engine::Node& findOrAddDim();
    void showDim(int opacityField);
    void addHole(const engine::Rect& area, Tag tag, int imageField, int enterField);

    /// A node that tints and fades its children.
    static engine::Node* createGroup();
    /// Null for an empty or missing file.
    template <class Sprite>
    static Sprite* createPicture(const std::string& file)
    {
        return file.empty() ? nullptr : Sprite::create(file);
    }
    /// A group with a player in it, or null.
    engine::Node* createAnimation(int animationField) const;
    /// Adds the text, and behind it the bubble.
    static void fillTip(engine::Node& group, const Tip& tip);
    /// Puts a node, unless it is null, on the layer.
    void show(engine::Node* node, Tag tag, engine::Vec2 position, int enterField);
    /// The animation moves between the points again and again.
    void shuttleAnimation(engine::Vec2 from, engine::Vec2 to, int secondsField);
    void runAction(engine::Node* node, int actionField) const;

    /// Takes every node with the tag away, through its exit action.
    void retire(Tag tag, int exitField);

    // ---- Touches and moving on

    bool hasRun(int framesField) const { return _layer.getStepFrames() >= integer(framesField); }
    /// Never for a frame below 1.
    bool isAtFrame(int field) const { return integer(field) >= 1 && _layer.getStepFrames() == integer(field); }
    bool isLocked() const { return _layer.isTouchCallBackLocked(); }
    void lock() { _layer.setTouchCallBackLocked(true); }
    /// Up to and including that frame of the step, it keeps the touch from everyone and answers true.
    bool refusesUntil(int frame, engine::Touch& touch) const;
    /// A wanted touch unlocks, and may pass through to what lies beneath; another locks and is swallowed. Gives
    /// `wanted`.
    bool admit(bool wanted, bool passThrough);
    void block() { admit(false, false); }
    /// Taps as the player would: down now, and up on the next turn.
    static void injectTap(engine::Vec2 point);
    /// A point that is still inside the area after a touch's rounding, at the corner in that direction.
    static engine::Vec2 insideCorner(const engine::Rect& area, engine::Vec2 direction);

    /// Moves on with the next turn; only once, however often it is asked.
    void advance();
    /// Moves on when the action has run on the dimming layer; at once, when either is missing.
    void advanceAfterDimAction(int actionField);

private:
    static const TeachDataManager& data() { return TeachDataManager::getInstance(); }
    std::function<void()> nextStep() const;

    UITeachLayerBase& _layer;
    int _teach;
    int _step;
};

template <class Step>
void TeachStep::registerAs(int type)
{
    using Layer = UITeachLayerBase*;
    using engine::Touch;
    TeachManager::getInstance().registerTeachSourceTypeCallBack(
        type, {type, [](Layer layer, Touch& touch, auto... at) { return Step(layer, at...).touchBegan(touch); },
               [](Layer layer, Touch& touch, auto... at) { Step(layer, at...).touchMoved(touch); },
               [](Layer layer, Touch& touch, auto... at) { Step(layer, at...).touchEnded(touch); },
               [](Layer layer, int teach, int step, float) { Step(layer, teach, step).update(); },
               [](Layer layer, auto... at) { Step(layer, at...).enter(); }});
}

} // namespace cc
