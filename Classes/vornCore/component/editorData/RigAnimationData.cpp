/*
 * Builds a rig from an atlas, a skeleton and an optional extras file, then answers queries by
 * action number. Numbers are positions in the extras' box list; they lead to a name, and the name
 * leads to the boxes. Sounds become timelines owned by the skeleton's animations, so they play
 * along with the animation itself.
 */
#include "vornCore/component/editorData/RigAnimationData.h"

#include "engine/io/FileUtils.h"
#include "engine/rig/data/SkeletonData.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/data/InputStream.h"
#include "vornCore/component/editorData/AnimationFile.h"
#include "vornCore/component/editorData/RigSoundTimeline.h"

namespace cc {

namespace {

struct SoundRecord {
    std::string animation;
    std::unique_ptr<RigSoundTimeline> timeline;
};

struct BoxRecord {
    std::string animation;
    engine::Rect collision;
    engine::Rect attack;
};

SoundRecord readSoundRecord(InputStream& in)
{
    SoundRecord record{in.ReadStringUTF8(), rigSoundTimeline_create(in.readCountOrNone())};
    for (int key = 0; key < std::ssize(record.timeline->keys); ++key) {
        // The time is stored as text. It is read before the call because the order in which
        // function arguments are evaluated is not fixed, and the sound id must come second.
        const float time = Tools::toFloat(in.ReadStringUTF8());
        rigSoundTimeline_setFrame(*record.timeline, key, time, in.ReadJInt16());
    }
    return record;
}

BoxRecord readBoxRecord(InputStream& in)
{
    return {in.ReadStringUTF8(), readCornerBox(in), readCornerBox(in)};
}

} // namespace

std::shared_ptr<RigAnimationData> RigAnimationData::createWithFileName(const std::string& name)
{
    const auto& config = GlobleConfig::getInstance();
    const std::string atlasPath = config.getRigAtlasPath(name);
    if (!engine::FileUtils::getInstance().isFileExist(atlasPath))
        return nullptr;
    // The atlas comes first because the skeleton is loaded against it.
    const auto atlas = engine::rig::Atlas::load(atlasPath);
    auto skeleton = atlas ? engine::rig::SkeletonData::load(config.getRigJsonPath(name), *atlas) : nullptr;
    if (!skeleton)
        return nullptr;

    auto data = std::make_shared<RigAnimationData>();
    data->skeletonData = std::move(skeleton);
    // The result is not checked: a rig without extras is still returned, with no actions and no
    // added sounds.
    data->addSoundTimeLineData(config.getRigAnimationDataPath(name));
    return data;
}

void RigAnimationData::addSoundTimeLineData(const std::string& path)
{
    InputStream stream(path);
    if (!skeletonData || stream.invalid())
        return;
    // Both lists are read in full before anything is changed, so a file cut short in the boxes
    // adds no sounds either.
    auto sounds = stream.readList(readSoundRecord);
    const auto boxes = stream.readList(readBoxRecord);
    if (stream.failed())
        return logLoadFailure(path);

    for (auto& [name, timeline] : sounds) {
        // Sounds for an animation that the skeleton lacks are dropped, as are timelines without
        // keys.
        if (auto* animation = skeletonData->findAnimation(name); animation && !timeline->keys.empty())
            animation->timelines.push_back(std::move(timeline));
    }
    _actionNames.clear();
    // The order in the file sets the action numbers. If a name stands at 0 and 2, both numbers
    // remain, but both give the boxes read last, those of 2.
    for (const auto& [name, collision, attack] : boxes) {
        _actionNames.push_back(name);
        _boxes[name] = {collision, attack};
    }
}

std::string RigAnimationData::getActionNameByIndex(int action) const
{
    return orEmpty(elementAt(_actionNames, action));
}

const RigAnimationData::Boxes& RigAnimationData::getBoxes(int action) const
{
    const std::string* name = elementAt(_actionNames, action);
    // Either lookup may fail, and both failures end in the same empty boxes.
    return orEmpty(name ? valueAt(_boxes, *name) : nullptr);
}

engine::Rect RigAnimationData::getCollisionBox(int action, int) const
{
    return getBoxes(action).collision;
}

engine::Rect RigAnimationData::getAttackBox(int action, int) const
{
    return getBoxes(action).attack;
}

} // namespace cc
