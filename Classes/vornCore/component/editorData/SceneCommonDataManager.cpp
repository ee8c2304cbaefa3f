/*
 * Reads the scene settings into one Settings value and answers lookups by position and by name
 * from it. The readers consume the stream field by field, so their order is the file's layout, and
 * a read added, dropped or moved shifts what the later ones get. The reverse indices are built
 * last, from the finished resource list. Texture paths are cached apart from the settings, so a
 * reload leaves them in place.
 */
#include "vornCore/component/editorData/SceneCommonDataManager.h"

#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/data/InputStream.h"

namespace cc {
namespace {

using Manager = SceneCommonDataManager;

Manager::ActorResource readActorResource(InputStream& in)
{
    // Braces evaluate their items from left to right, which keeps the reads in file order;
    // function arguments would give no such promise.
    return {in.ReadBool(), Manager::ActorResType(in.ReadInt8()), in.ReadInt8(), in.ReadInt8(), in.ReadStringUTF8()};
}

Manager::NameRecord readNameRecord(InputStream& in)
{
    Manager::NameRecord names;
    for (std::string& name : names)
        name = in.ReadStringUTF8();
    return names;
}

void indexActorResources(Manager::Settings& settings)
{
    for (int index = 0; const Manager::ActorResource& resource : settings.actorResources) {
        settings.nameToIndex[resource.animationFileName] = index;
        if (resource.flag)
            settings.flaggedToIndex.push_back(index);
        ++index;
    }
}

Manager::Settings readSettings(InputStream& in)
{
    Manager::Settings settings;
    for (int16_t& value : settings.header)
        value = in.ReadJInt16();
    settings.actorResources = in.readList(in.ReadJUInt16(), readActorResource);
    settings.nameRecords = in.readList(in.ReadJUInt16(), readNameRecord);
    // The position counts records without the flag too: if only the second of two is flagged, it
    // is stored with 1.
    for (size_t position = 0, count = in.readCount(); position < count; ++position) {
        const std::string image = in.ReadStringUTF8();
        if (in.ReadBool())
            settings.additiveImages[GlobleConfig::getInstance().getAnimationImagePath(image)] = int(position);
    }
    indexActorResources(settings);
    return settings;
}

} // namespace

bool SceneCommonDataManager::initWithFile(const std::string& path)
{
    return loadFile(path, _settings, readSettings);
}

const std::string& SceneCommonDataManager::getAniFileNameByClassID(int id) const
{
    static const std::string unknown = "__cantFind__";
    const ActorResource* resource = elementAt(_settings.actorResources, id);
    return resource ? resource->animationFileName : unknown;
}

int SceneCommonDataManager::getClassIDByAniFileName(const std::string& name) const
{
    const int* index = valueAt(_settings.nameToIndex, name);
    return index ? *index : -1;
}

const std::string& SceneCommonDataManager::getSceneName(int sceneId) const
{
    return orEmpty(elementAt(_settings.nameRecords, sceneId)).front();
}

const std::string& SceneCommonDataManager::getClipAnimationTextureFullPath(const std::string& name)
{
    // Map nodes stay put when the table grows, so a returned reference stays valid while later
    // names are added.
    const auto [entry, isNew] = _texturePaths.try_emplace(name);
    if (isNew)
        entry->second = GlobleConfig::getInstance().getAnimationImagePath(name);
    return entry->second;
}

} // namespace cc
