/*
 * Reads a scene file into class and actor records and answers lookups by index. The readers must
 * consume the fields in exactly the file's order, including those that are not kept, because each
 * read starts where the last one ended. Lookups go from an actor's values to its class index and
 * from there to the class.
 */
#include "vornCore/component/object/SceneDataManager.h"

#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/data/InputStream.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"

namespace cc {
namespace {

SceneDataManager::ObjectClass readClass(InputStream& in)
{
    // Braces evaluate their items from left to right, which keeps the reads in file order;
    // arguments in parentheses would not promise that.
    return {in.ReadJInt16(), in.ReadInt8(), in.ReadInt8(), in.ReadStringUTF8()};
}

SceneDataManager::Actor readActor(InputStream& in)
{
    constexpr int kEditorTexts = 3;
    // The result is dropped on purpose: reading the three texts moves the stream past them.
    in.readList(kEditorTexts, &InputStream::ReadStringUTF8);
    in.Skip(sizeof(int16_t));
    return {in.ReadArray1Int16(), in.ReadInt8()};
}

SceneDataManager::SceneData readScene(InputStream& in)
{
    SceneDataManager::SceneData scene;
    scene.headerTexts[0] = in.ReadStringUTF8();
    scene.headerValue = in.ReadJInt32();
    // The first text stands before the header value and the other three after it, hence the start
    // at 1.
    for (std::string& text : std::span(scene.headerTexts).subspan(1))
        text = in.ReadStringUTF8();
    scene.classes = in.readList(readClass);
    scene.actors = in.readList(in.ReadJUInt16(), readActor);
    in.Skip(sizeof(int16_t));
    return scene;
}

} // namespace

std::string SceneDataManager::initWithSceneID(int sceneId)
{
    _sceneId = sceneId;
    const std::string& name = SceneCommonDataManager::getInstance().getSceneName(sceneId);
    initWithSceneFile(name);
    return name;
}

bool SceneDataManager::initWithSceneFile(const std::string& name)
{
    return loadFile(GlobleConfig::getInstance().getSceneDataPath(name), _scene, readScene);
}

std::vector<std::pair<int8_t, int16_t>> SceneDataManager::loadSceneObjectInfo(int sceneId) const
{
    // A separate instance takes the load, so the current scene and its id stay as they are. If the
    // file is bad, its actor list stays empty and so does the result.
    SceneDataManager other;
    other.initWithSceneID(sceneId);

    std::vector<std::pair<int8_t, int16_t>> info;
    for (const Actor& actor : other._scene.actors) {
        const int16_t* extra = elementAt(actor.values, kExtra);
        info.emplace_back(actor.dataType, extra ? *extra : -1);
    }
    return info;
}

bool SceneDataManager::isValidActor(int actor) const
{
    // An actor whose values are too short to hold a class index reads as class 0, so it is valid
    // when the scene has any class.
    return elementAt(_scene.actors, actor) && elementAt(_scene.classes, getObjectBaseInfo(actor, kClassIndex));
}

int SceneDataManager::getObjectExInfo(int actor, int base, int offset) const
{
    // Added in 64 bits, since a base of 2147483647 plus an offset of 1 would overflow an int; here
    // the sum is merely out of range and gives 0.
    return orEmpty(elementAt(actorAt(actor).values, int64_t(base) + offset));
}

void SceneDataManager::setObjectBaseInfo(int actor, int index, int value)
{
    Actor* record = elementAt(_scene.actors, actor);
    // Only the low 16 bits are kept, so 40000 is stored as -25536.
    if (int16_t* stored = record ? elementAt(record->values, index) : nullptr)
        *stored = int16_t(value);
}

const SceneDataManager::Actor& SceneDataManager::actorAt(int actor) const
{
    return orEmpty(elementAt(_scene.actors, actor));
}

const SceneDataManager::ObjectClass& SceneDataManager::classAt(int classIndex) const
{
    return orEmpty(elementAt(_scene.classes, classIndex));
}

} // namespace cc
