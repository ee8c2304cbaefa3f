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
    std::vector<RigSoundTimeline::Key> keys;
};

struct BoxRecord {
    std::string animation;
    engine::Rect collision;
    engine::Rect attack;
};

RigSoundTimeline::Key readSoundKey(InputStream& in)
{
    return {Tools::toFloat(in.ReadStringUTF8()), in.ReadJInt16()};
}

SoundRecord readSoundRecord(InputStream& in)
{
    return {in.ReadStringUTF8(), in.readList(std::max<int>(in.ReadJInt16(), 0), readSoundKey)};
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
    const auto atlas = engine::rig::Atlas::load(atlasPath);
    auto skeleton = atlas ? engine::rig::SkeletonData::load(config.getRigJsonPath(name), *atlas) : nullptr;
    if (!skeleton)
        return nullptr;

    auto data = std::make_shared<RigAnimationData>();
    data->skeletonData = std::move(skeleton);
    data->addSoundTimeLineData(config.getRigAnimationDataPath(name));
    return data;
}

void RigAnimationData::addSoundTimeLineData(const std::string& path)
{
    InputStream stream(path);
    if (!skeletonData || stream.invalid())
        return;
    auto sounds = stream.readList(readSoundRecord);
    const auto boxes = stream.readList(readBoxRecord);
    if (stream.failed())
        return logLoadFailure(path);

    for (auto& [name, keys] : sounds) {
        if (auto* animation = skeletonData->findAnimation(name); animation && !keys.empty())
            animation->add<RigSoundTimeline>(std::move(keys));
    }
    _actionNames.clear();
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
