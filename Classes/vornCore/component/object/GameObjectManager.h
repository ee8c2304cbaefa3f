#pragma once

#include "vornCore/component/base/SingletonT.h"
#include "vornCore/component/object/BaseObject.h"

#include <map>
#include <set>

namespace cc {

/// Makes objects of the loaded scene's actors, and knows which are in the scene, active and collidable. The node tree
/// owns the objects: one that is freed drops out of every list. Null objects are ignored. The game registers no creator
/// and places no object, and the nodes go with their scene.
class GameObjectManager : public SingletonT<GameObjectManager>, public engine::Lifetime {
public:
    using Objects = std::set<BaseObject*, BaseObject::OldestFirst>;
    /// Gives an autoreleased object.
    using Creator = std::function<BaseObject*()>;

    /// Adds a root node to `parent`, and the layer that holds the objects to that.
    void init(engine::Node* parent);
    /// Forgets the objects and the two nodes, which stay where they are. The creators are kept.
    void clear();
    /// Null before `init`, and once their scene is gone.
    engine::Node* getRootNode() const { return _rootNode; }
    engine::Node* getSceneLayer() const { return _sceneLayer; }

    void registerCreator(int aiId, Creator creator) { _creators[aiId] = std::move(creator); }
    /// These give null when there is no such actor, or no creator for it.
    BaseObject* createGameObjectByAIID(int aiId);
    BaseObject* createGameObjectByActorID(int actorId);
    BaseObject* createGameObjectByActorID(int actorId, int dataType, int extra);
    BaseObject* cloneGameObjectByActorID(int actorId, int cloneIndex);
    void createAndAddAllSceneGameObejctToSceneNode();

    /// Does nothing before `init`.
    void addGameObjectToScene(BaseObject* object);
    /// Takes it off the lists of objects in the scene and active ones. Only one without an actor id leaves the tree.
    void removeGameObject(BaseObject* object);
    /// The object that was added for an actor and is not a clone.
    BaseObject* getSrcObjectByActorID(int actorId) const;

    void registerActivedGameObject(BaseObject* object);
    /// A clone in the scene, with an actor id and a clone index above 0, is also hidden, and removed a second later.
    void unRegisterActivedGameObject(BaseObject* object);
    void registerCollidableGameObject(BaseObject* object);
    void unRegisterCollidableGameObject(BaseObject* object);

    /// Copy one before changing it in a loop.
    const Objects& getSceneObjects() const { return _inScene; }
    const Objects& getActiveObjects() const { return _active; }
    const Objects& getCollidableObjects() const { return _collidable; }

private:
    friend class BaseObject;

    /// `adjust` runs between the object's two initialisations.
    BaseObject* createFromActor(int actorId, const std::function<void(BaseObject&)>& adjust);
    void forget(BaseObject* object);

    engine::WeakPtr<engine::Node> _sceneLayer;
    engine::WeakPtr<engine::Node> _rootNode;
    Objects _inScene;
    std::map<int, engine::WeakPtr<BaseObject>> _sources;
    Objects _active;
    Objects _collidable;
    std::map<int, Creator> _creators;
};

} // namespace cc
