/*
 * Loads animation data on first request and then hands out the same shared object for each name.
 * Requests by id are translated to a name first, so both ways share one cache entry. Failed loads
 * are not cached, so the next request for that name tries the files again.
 */
#include "vornCore/component/editorData/EditorDataManager.h"

#include "engine/rig/data/SkeletonData.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/editorData/AnimationData.h"
#include "vornCore/component/editorData/RigAnimationData.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"

namespace cc {
namespace {

const std::string& animationName(int id)
{
    return SceneCommonDataManager::getInstance().getAniFileNameByClassID(id);
}

} // namespace

std::shared_ptr<AnimationData> EditorDataManager::getAnimationDataBy(const std::string& name)
{
    if (const auto* cached = valueAt(_animations, name))
        return *cached;
    auto data = AnimationData::createWithFileName(GlobleConfig::getInstance().getAnimationDataPath(name));
    if (data) {
        // createWithFileName is given only the resolved path, so the name is filled in here,
        // before the object is shared.
        data->name = name;
        _animations[name] = data;
    }
    return data;
}

std::shared_ptr<AnimationData> EditorDataManager::getAnimationDataBy(int id)
{
    return getAnimationDataBy(animationName(id));
}

std::shared_ptr<RigAnimationData> EditorDataManager::getRigAnimationDataBy(const std::string& name)
{
    if (const auto* cached = valueAt(_rigAnimations, name))
        return *cached;
    // Takes the bare name, not a path, since a rig is put together from several files.
    auto data = RigAnimationData::createWithFileName(name);
    if (data)
        _rigAnimations[name] = data;
    return data;
}

std::shared_ptr<RigAnimationData> EditorDataManager::getRigAnimationDataBy(int id)
{
    return getRigAnimationDataBy(animationName(id));
}

float EditorDataManager::getRigAnimationDurationBy(int id, int action)
{
    const auto data = getRigAnimationDataBy(id);
    // An action number has to be turned into a name through the extras' list, as the skeleton
    // finds its animations by name.
    const auto* animation = data ? data->skeletonData->findAnimation(data->getActionNameByIndex(action)) : nullptr;
    return animation ? animation->duration : -1.0f;
}

} // namespace cc
