/*
 * Loads a list of files through the caches of several managers, one file for each scheduled
 * update. `load` schedules the updates, `update` loads a file and moves on, and after the last one
 * it stops the schedule and reports completion.
 */
#include "vornCore/component/resource/FrameLoader.h"

#include "engine/core/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/particle/ParticleDataManager.h"
#include "vornCore/component/sound/SoundManager.h"

void FrameLoader::load()
{
    // The flag is set before anything else, so a second call, even from a callback, does not
    // schedule again.
    if (std::exchange(_started, true))
        return;
    // `update` loads before it checks the index, so it must not run on an empty list.
    if (_resources.empty())
        return onLoaderCompleted();
    // The scheduled update owns the loader.
    engine::Scheduler::getInstance().scheduleUpdate(
        this, [self = engine::RefPtr(this)](float seconds) { self->update(seconds); });
}

void FrameLoader::update(float)
{
    syncLoad();
    // The size is read anew each time, so files added during the loading are loaded too.
    if (++_index < _resources.size())
        return;
    engine::Scheduler::getInstance().unscheduleUpdate(this);
    onLoaderCompleted();
}

void FrameLoader::syncLoad()
{
    const auto& [path, type] = _resources[_index];
    switch (type) {
    case kFrameLoaderType::Particle:
        cc::ParticleDataManager::getInstance().getParticleValueMapBy(path);
        break;
    case kFrameLoaderType::Music:
        cc::SoundManager::getInstance().preloadMusic(path);
        break;
    case kFrameLoaderType::Sound:
        cc::SoundManager::getInstance().preloadSound(path);
        break;
    case kFrameLoaderType::Png:
    case kFrameLoaderType::Jpg:
        engine::TextureCache::getInstance().addImage(path);
        break;
    case kFrameLoaderType::Skeleton:
        cc::EditorDataManager::getInstance().getRigAnimationDataBy(path);
        break;
    }
    // `_index` has not moved on yet: with 4 files, `getProgress` gives 0, 25, 50 and 75 in these
    // calls.
    if (onItemLoaded)
        onItemLoaded();
}

void FrameLoader::onLoaderCompleted()
{
    if (onCompleted)
        onCompleted();
}
