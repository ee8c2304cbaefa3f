#pragma once

#include "engine/scene/Node.h"
#include "vornCore/component/base/CreateT.h"

#include <optional>
#include <unordered_map>

namespace cc {

class AniPlayer;
class GameObjectManager;

/// The base of the objects of an editor-made scene. It holds what the scene file says of an actor; placing the node,
/// its display and its behaviour are the subclass's business.
class BaseObject : public CreateT<BaseObject, engine::Node> {
public:
    /// Animations are drawn facing right.
    enum class Dir : int8_t { Left = 0, Right = 1 };
    static constexpr int kNone = -1;

    /// Orders objects by when they were made, so that every run walks a set of them alike.
    struct OldestFirst {
        bool operator()(const BaseObject* a, const BaseObject* b) const { return a->_serial < b->_serial; }
    };

    BaseObject();
    ~BaseObject() override;

    /// False, with only the id stored, when the loaded scene has no such actor.
    bool initWithActorID(int actorId);
    int getActorID() const { return _actorId; }
    int getCloneIndex() const { return _cloneIndex; }

    void setObjectDir(Dir dir);
    Dir getObjectDir() const { return _dir; }
    std::optional<float> getObjectProperty(int key) const;
    bool isDead() const { return _dead; }

    virtual int GetObjectType() { return 0; }
    virtual void initAfterCreate() {}
    virtual engine::Vec2 getObjectScreenPosition() const;
    virtual engine::Vec2 getObjectCameraPosition() const { return _objectPosition; }
    virtual void setObjectProperty(int key, float value) { _properties[key] = value; }
    /// Does nothing to a property that was never set.
    virtual void changeObjectProperty(int key, float delta);

    /// For the game's own loop: the framework calls none of the operations from here to `checkSamePlane`.
    virtual void activate() = 0;
    virtual void doLogic() = 0;
    virtual void deactivate() = 0;

    virtual void refreshAI(int) {}
    virtual void initAI() {}
    virtual void doAILogic() {}
    virtual void doScriptLogic() {}

    virtual bool isKeyFrameDataNeedToDeal() { return false; }
    virtual void doKeyFrameLogicWithOutCheckSamePlaneTo(BaseObject*) {}
    virtual void doKeyFrameLogicWithOnlyCheckSamePlaneTo(BaseObject*) {}
    virtual bool doKeyFrameLogicTo(BaseObject*) { return false; }
    virtual bool doDodgeBackTo(BaseObject*) { return false; }
    virtual bool checkSamePlane(BaseObject*) { return false; }

    virtual std::string getObjectTypeString() { return "baseObject"; }
    /// The dead are hidden.
    virtual void setDead(bool dead);
    virtual std::string getSmallMapIcon() const { return _smallMapIcon; }

protected:
    int _actorId = kNone;
    int _cloneIndex = kNone;
    int _classIndex = kNone;
    std::string _className;
    /// The actor's values of these numbers, which mean nothing to the framework.
    int _baseInfo2 = 0;
    int _baseInfo4 = 0;
    int _baseInfo5 = 0;
    int _baseInfo6 = 0;
    int _initialBaseInfo6 = 0;
    int _dataType = 0;
    int _extraValue = 0;

    /// In the editor's coordinates (y down); the rectangle is relative to the position.
    engine::Vec2 _objectPosition;
    engine::Vec2 _initialPosition;
    engine::Vec2 _offset;
    engine::Rect _boundingRect;

    Dir _dir = Dir::Right;
    engine::RefPtr<AniPlayer> _display;
    std::unordered_map<int32_t, float> _properties;
    bool _dead = false;
    std::shared_ptr<void> _sharedData;
    std::string _smallMapIcon;

private:
    friend class GameObjectManager;

    uint64_t _serial;
    /// Weak, because at exit the manager may go first.
    engine::WeakPtr<GameObjectManager> _manager;
};

} // namespace cc
