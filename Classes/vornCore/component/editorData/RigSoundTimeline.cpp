#include "vornCore/component/editorData/RigSoundTimeline.h"

#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/sound/SoundManager.h"

#include <algorithm>
#include <limits>

namespace cc {

const RigSoundTimeline::Key* RigSoundTimeline::findCrossedKey(float lastTime, float time) const
{
    if (keys.empty())
        return nullptr;

    // A step that loops is judged by its part in the new pass once that reaches a key, else by its part in the old one.
    if (time < lastTime && time < keys.front().time)
        time = std::numeric_limits<float>::max();
    else if (time < lastTime)
        lastTime = -1;

    const auto key = std::find_if(keys.rbegin(), keys.rend(), [time](const Key& k) { return k.time <= time; });
    return key != keys.rend() && lastTime < key->time && key->time < time ? &*key : nullptr;
}

void RigSoundTimeline::apply(engine::rig::Skeleton&, float lastTime, float time) const
{
    if (const Key* key = findCrossedKey(lastTime, time))
        SoundManager::getInstance().playSound(key->soundId, false);
}

std::unique_ptr<RigSoundTimeline> rigSoundTimeline_create(int keyCount)
{
    auto timeline = std::make_unique<RigSoundTimeline>();
    timeline->keys.resize(size_t(std::max(keyCount, 0)));
    return timeline;
}

void rigSoundTimeline_setFrame(RigSoundTimeline& timeline, int index, float time, int soundId)
{
    if (RigSoundTimeline::Key* key = elementAt(timeline.keys, index))
        *key = {time, soundId};
}

} // namespace cc
