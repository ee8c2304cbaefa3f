#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class ProgramState;
class Renderer;
class Scene;

/// The body of a `create` with an `init`: the autoreleased object, or null when its init fails.
template <class T, class... Arguments>
T* makeInitialised(Arguments&&... arguments)
{
    T* object = makeAutoreleased<T>();
    return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

/// An element of the scene tree. A parent keeps its children alive.
///
/// A node's own space has its origin at the bottom left of its content. Updates, timers, actions and listeners run
/// while the node is in the running scene, visible or not, and rest while it is outside.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    using Children = std::vector<RefPtr<Node>>;

    static Node* create();
    Node();
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual bool init() { return true; }

    // ---- The tree

    /// A null child is ignored. One that has another parent moves here, keeping its actions.
    virtual void addChild(Node* child, int z, int tag);
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, std::string name);

    /// `cleanup` ends the actions and timers of the subtree. A removed node lives to the end of the frame, so it may
    /// remove itself from inside a callback, or be added elsewhere straight away.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }
    void removeChildByName(std::string_view name, bool cleanup = true) { removeChild(getChildByName(name), cleanup); }

    Node* getParent() const { return _parent; }
    /// In drawing order as of the last `sortChildren`. Copy it before adding or removing in a loop.
    const Children& getChildren() const { return _children; }
    int getChildrenCount() const { return int(_children.size()); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// The scene at the root of this tree, or null.
    Scene* getScene();
    void sortChildren();

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// Siblings draw by z, then by arrival; those below 0 draw behind their parent. A change counts as a new arrival.
    int getLocalZOrder() const { return _localZ; }
    virtual void setLocalZOrder(int z);
    /// Orders this node, without its children, across the whole scene. The tree's order decides among equals.
    float getGlobalZOrder() const { return _globalZ; }
    virtual void setGlobalZOrder(float z) { _globalZ = z; }

    // ---- Placement

    /// Where the anchor lies in the parent's space.
    virtual Vec2 getPosition() const { return Vec2(_position); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    float getPositionZ() const { return _position.z; }
    Vec3 getPosition3D() const { return {getPosition(), _position.z}; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(x, getPositionY()); }
    void setPositionY(float y) { setPosition(getPositionX(), y); }
    void setPositionZ(float z);
    void setPosition3D(Vec3 position);

    float getScale() const { return getScaleX(); }
    virtual float getScaleX() const { return _scale.x; }
    virtual float getScaleY() const { return _scale.y; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    void setScale(float x, float y);

    /// Degrees, clockwise on screen.
    virtual float getRotation() const { return _rotation.z; }
    virtual void setRotation(float degrees);
    /// Degrees about each axis; z is the plain rotation.
    Vec3 getRotation3D() const { return {_rotation.x, _rotation.y, getRotation()}; }
    virtual void setRotation3D(Vec3 degrees);

    /// Degrees.
    Vec2 getSkew() const { return _skew; }
    void setSkew(Vec2 degrees);
    /// Applied about the anchor, before everything else.
    void setExtraTransform(const Mat4& transform);

    /// The pivot, as a fraction of the content size. (0, 0) for a plain node.
    Vec2 getAnchorPoint() const { return _anchor; }
    Vec2 getAnchorPointInPoints() const { return _anchor * _contentSize.toVec2(); }
    virtual void setAnchorPoint(Vec2 anchor);
    /// When set, the position places the bottom-left corner and the anchor is only the pivot.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorForPosition; }

    virtual Size getContentSize() const { return _contentSize; }
    virtual void setContentSize(Size size);
    /// The upright box around the content, in the parent's space.
    virtual Rect getBoundingBox() const;

    const Mat4& getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    /// Under a scale of 0, every point lies far outside the node.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    /// Whether a world point lies on the content.
    bool containsWorldPoint(Vec2 worldPoint) const;

    // ---- Looks

    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    virtual Color3B getColor() const { return _color; }
    virtual void setColor(Color3B color);
    uint8_t getOpacity() const { return _opacity; }
    virtual void setOpacity(uint8_t opacity);
    /// The node's own value times what its parent cascades.
    Color3B getDisplayedColor() const { return _displayedColor; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    /// Whether the children are tinted, or faded, with this node. Off for a plain node.
    void setCascadeColorEnabled(bool enabled);
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }

    /// The cameras whose flag is in the mask draw this node. 1 is the default camera.
    uint16_t getCameraMask() const { return _cameraMask; }
    virtual void setCameraMask(uint16_t mask, bool applyToChildren = true);

    /// Null means the node's standard program.
    virtual ProgramState* getGLProgramState() const { return _programState; }
    virtual void setGLProgramState(ProgramState* state);

    /// Draws the subtree, when visible.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform);
    /// Draws this node alone.
    virtual void draw(Renderer& renderer, const Mat4& worldTransform);

    // ---- Life in a scene. An override calls its base.

    bool isRunning() const { return _running; }
    virtual void onEnter();
    /// After the whole arriving tree has entered.
    virtual void onEnterFinished();
    virtual void onExit();
    /// Ends the actions, update and timers of the subtree.
    virtual void cleanup();
    void setOnEnterCallback(std::function<void()> callback);
    void setOnEnterFinishedCallback(std::function<void()> callback);
    void setOnExitCallback(std::function<void()> callback);

    /// Called every frame after `scheduleUpdate`, lower priorities first.
    virtual void update(float seconds);
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    /// Timers as in Scheduler.
    void schedule(std::string key, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string key, float delay, std::function<void(float)> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    /// Starts an action, which takes its first step in the next frame, and returns it. Null is ignored.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    /// Stops the first action with the tag.
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return int(_actions.size()); }

    /// Holds this node's update, timers, actions and listeners until `resume`, or until it next enters a scene.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    bool isPaused() const { return _paused; }

    /// How many nodes exist, in a scene or not.
    static int getLiveCount();

protected:
    /// Called when the displayed colour or opacity has changed.
    virtual void updateColor() {}
    /// The children behind, `draw`, then the children in front: the body of `visit`.
    void visitContent(Renderer& renderer, const Mat4& worldTransform);
    bool isSeenByVisitingCamera() const;

private:
    struct Callbacks;

    void detach(Node& child, bool cleanup);
    void refreshDisplayedColor();
    void refreshChildrenColors();
    void setPaused(bool paused);
    void noteScheduled();
    Callbacks& callbacks();
    void call(std::function<void()> Callbacks::*which);
    Mat4 computeTransform() const;

    Node* _parent = nullptr;
    Children _children;
    std::vector<RefPtr<Action>> _actions;
    RefPtr<ProgramState> _programState;
    std::unique_ptr<Callbacks> _callbacks;
    std::unique_ptr<Mat4> _extraTransform;
    std::string _name;
    int _tag = kNoTag;
    int _localZ = 0;
    uint64_t _arrival = 0;
    float _globalZ = 0;

    Vec3 _position;
    Vec3 _rotation;
    Vec2 _scale{1, 1};
    Vec2 _skew;
    Vec2 _anchor;
    Size _contentSize;
    mutable Mat4 _transform;

    Color3B _color;
    Color3B _displayedColor;
    uint8_t _opacity = 255;
    uint8_t _displayedOpacity = 255;
    uint16_t _cameraMask = 1;

    mutable bool _transformDirty = false;
    bool _orderDirty = false;
    bool _ignoreAnchorForPosition = false;
    bool _visible = true;
    bool _cascadeColor = false;
    bool _cascadeOpacity = false;
    bool _running = false;
    bool _enterFinished = false;
    bool _exiting = false;
    bool _paused = true;
    bool _usesScheduler = false;
};

} // namespace engine
