/*
 * Fills an object from the loaded scene's actor record and keeps the state that a subclass builds
 * on. Each object takes a serial when it is constructed, by which the manager's sets order it, and
 * its destructor takes it off those sets. In between, `initWithActorID` copies the values out of
 * SceneDataManager, so a later change to the scene data does not reach the object.
 */
#include "vornCore/component/object/BaseObject.h"

#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/camera/GameCameraManager.h"
#include "vornCore/component/object/GameObjectManager.h"
#include "vornCore/component/object/SceneDataManager.h"

using engine::Vec2;

namespace cc {

BaseObject::BaseObject() : _manager(&GameObjectManager::getInstance())
{
    // Shared by all objects and only counted up, so no two compare equal in a set ordered by
    // OldestFirst.
    static uint64_t made = 0;
    _serial = ++made;
}

BaseObject::~BaseObject()
{
    // Erasing from the sets compares serials, so this has to happen while `_serial` can still be
    // read, as it can in the destructor's body.
    if (_manager)
        _manager->forget(this);
}

bool BaseObject::initWithActorID(int actorId)
{
    using enum SceneDataManager::BaseInfo;
    const SceneDataManager& scene = SceneDataManager::getInstance();
    _actorId = actorId;
    if (!scene.isValidActor(actorId))
        return false;

    const auto info = [&](int index) { return scene.getObjectBaseInfo(actorId, index); };
    _classIndex = info(kClassIndex);
    _className = scene.getObjectClassName(_classIndex);
    _baseInfo2 = info(2);
    _baseInfo4 = info(4);
    _baseInfo5 = info(5);
    _baseInfo6 = _initialBaseInfo6 = info(6);
    _extraValue = info(kExtra);
    _dataType = scene.getObjectDataTypeByActorID(actorId);

    // The file gives the box by two corners in scene coordinates. With the position at (100, 200)
    // and corners (80, 150) and (120, 200), the rectangle starts at (-20, -50) and measures 40 by
    // 50.
    const Vec2 corner(info(kBoxX1), info(kBoxY1)), oppositeCorner(info(kBoxX2), info(kBoxY2));
    _objectPosition = _initialPosition = Vec2(info(kX), info(kY));
    _boundingRect = {corner - _objectPosition, engine::Size(oppositeCorner - corner)};
    _offset += _objectPosition;
    return true;
}

void BaseObject::setObjectDir(Dir dir)
{
    _dir = dir;
    BaseAniPlayer* player = _display ? _display->getPlayer() : nullptr;
    if (player && (dir == Dir::Left || dir == Dir::Right))
        player->setFlippedX(dir == Dir::Left);
}

std::optional<float> BaseObject::getObjectProperty(int key) const
{
    const float* value = valueAt(_properties, key);
    return value ? std::optional(*value) : std::nullopt;
}

void BaseObject::changeObjectProperty(int key, float delta)
{
    if (float* value = valueAt(_properties, key))
        *value += delta;
}

Vec2 BaseObject::getObjectScreenPosition() const
{
    return getPosition() - GameCameraManager::getInstance().getCameraOffset();
}

void BaseObject::setDead(bool dead)
{
    _dead = dead;
    setVisible(!dead);
}

} // namespace cc
