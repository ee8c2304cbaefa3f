/*
 * Builds objects from actor records through creators registered by AI id, and tracks them in sets
 * of raw pointers. Creation and placing are separate steps: a created object is in no set until it
 * is added to the scene or registered. The raw pointers stay valid because an object's destructor
 * calls `forget`, while the nodes and the source objects are held weakly.
 */
#include "vornCore/component/object/GameObjectManager.h"

#include "engine/action/Actions.h"
#include "vornCore/component/animation/BaseAniPlayer.h"
#include "vornCore/component/base/Cascading.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/object/SceneDataManager.h"

namespace cc {

void GameObjectManager::init(engine::Node* parent)
{
    if (!parent)
        return;
    _rootNode = cascading(engine::Node::create());
    parent->addChild(_rootNode);

    const GlobleConfig& config = GlobleConfig::getInstance();
    // Anchored at its centre, placed at half the screen size and as large as the screen, the layer
    // covers the screen exactly, and scaling or rotation turns about the middle.
    _sceneLayer = cascading(engine::Node::create());
    _sceneLayer->setAnchorPoint({0.5f, 0.5f});
    _sceneLayer->setPosition(config.halfScreenSize.toVec2());
    _sceneLayer->setContentSize(config.screenSize);
    _rootNode->addChild(_sceneLayer);
}

void GameObjectManager::clear()
{
    _inScene.clear();
    _sources.clear();
    _active.clear();
    _collidable.clear();
    _sceneLayer.reset();
    _rootNode.reset();
}

BaseObject* GameObjectManager::createGameObjectByAIID(int aiId)
{
    // An id without a creator reads as an empty function, which gives null here instead of being
    // called.
    const Creator& creator = orEmpty(valueAt(_creators, aiId));
    return creator ? creator() : nullptr;
}

BaseObject* GameObjectManager::createFromActor(int actorId, const std::function<void(BaseObject&)>& adjust)
{
    const SceneDataManager& scene = SceneDataManager::getInstance();
    if (!scene.isValidActor(actorId))
        return nullptr;
    const int classIndex = scene.getObjectBaseInfo(actorId, SceneDataManager::kClassIndex);
    BaseObject* object = createGameObjectByAIID(scene.getObjectClassAIID(classIndex));
    if (object) {
        // The order matters: `initWithActorID` writes the data type and extra value from the file,
        // so an earlier `adjust` would be overwritten, and `initAfterCreate` must already see the
        // adjusted values.
        object->initWithActorID(actorId);
        adjust(*object);
        object->initAfterCreate();
    }
    return object;
}

BaseObject* GameObjectManager::createGameObjectByActorID(int actorId)
{
    return createFromActor(actorId, [](BaseObject&) {});
}

BaseObject* GameObjectManager::createGameObjectByActorID(int actorId, int dataType, int extra)
{
    return createFromActor(actorId, [&](BaseObject& object) {
        object._dataType = dataType;
        object._extraValue = extra;
    });
}

BaseObject* GameObjectManager::cloneGameObjectByActorID(int actorId, int cloneIndex)
{
    return createFromActor(actorId, [&](BaseObject& object) { object._cloneIndex = cloneIndex; });
}

void GameObjectManager::createAndAddAllSceneGameObejctToSceneNode()
{
    // Actors without a creator come back as null, which `addGameObjectToScene` ignores, so they
    // are skipped without ending the loop.
    for (int actorId = 0; actorId < SceneDataManager::getInstance().getActorCount(); ++actorId)
        addGameObjectToScene(createGameObjectByActorID(actorId));
}

void GameObjectManager::addGameObjectToScene(BaseObject* object)
{
    if (!object || !_sceneLayer)
        return;
    _sceneLayer->addChild(object);
    // Clones share their source's actor id, so they are kept out, or they would replace the source
    // in the map.
    if (object->getActorID() >= 0 && object->getCloneIndex() < 0)
        _sources[object->getActorID()] = object;
    _inScene.insert(object);
}

void GameObjectManager::removeGameObject(BaseObject* object)
{
    if (!object)
        return;
    // Erasing this first makes the scene check in `unRegisterActivedGameObject` fail, so a clone
    // removed this way is neither hidden nor given the delayed removal.
    _inScene.erase(object);
    unRegisterActivedGameObject(object);
    if (object->getActorID() < 0)
        retireNode(object);
}

BaseObject* GameObjectManager::getSrcObjectByActorID(int actorId) const
{
    return orEmpty(valueAt(_sources, actorId));
}

void GameObjectManager::registerActivedGameObject(BaseObject* object)
{
    if (object)
        _active.insert(object);
}

void GameObjectManager::unRegisterActivedGameObject(BaseObject* object)
{
    namespace act = engine::act;
    constexpr float kCloneLingerSeconds = 1;
    if (!object)
        return;
    _active.erase(object);
    // The erase comes last because it has an effect: it runs only for a clone that passes the id
    // checks, and its result lets a repeated call start no second removal.
    if (object->getActorID() > 0 && object->getCloneIndex() > 0 && _inScene.erase(object) > 0) {
        object->setVisible(false);
        object->runAction(act::sequence({act::delay(kCloneLingerSeconds), act::removeSelf()}));
    }
}

void GameObjectManager::registerCollidableGameObject(BaseObject* object)
{
    if (object)
        _collidable.insert(object);
}

void GameObjectManager::unRegisterCollidableGameObject(BaseObject* object)
{
    if (object)
        _collidable.erase(object);
}

void GameObjectManager::forget(BaseObject* object)
{
    // `_sources` needs no entry here, since its weak pointers do not keep a freed object's
    // address.
    for (Objects* objects : {&_inScene, &_active, &_collidable})
        objects->erase(object);
}

} // namespace cc
