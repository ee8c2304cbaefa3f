#pragma once

#include "vornCore/component/base/SingletonT.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cc {

/// The object classes and the placed objects (actors) of one editor-made scene. An index that is out of range reads as
/// zero or empty, and is not written. The game loads no such scene.
class SceneDataManager : public SingletonT<SceneDataManager> {
public:
    /// The places in an actor's values that the framework reads.
    enum BaseInfo { kClassIndex = 1, kX = 7, kY, kBoxX1, kBoxY1, kBoxX2, kBoxY2, kExtra };

    struct ObjectClass {
        int16_t aiID = 0;
        int8_t aiType = 0;
        int8_t flag = 0;
        std::string name;
    };

    struct Actor {
        std::vector<int16_t> values;
        int8_t dataType = 0;
    };

    struct SceneData {
        int32_t headerValue = 0;
        std::array<std::string, 4> headerTexts;
        std::vector<ObjectClass> classes;
        std::vector<Actor> actors;
    };

    /// Loads the scene that the scene settings list under this id, and gives its name.
    std::string initWithSceneID(int sceneId);
    /// A bad file is logged and changes nothing.
    bool initWithSceneFile(const std::string& name);
    /// The data type and the extra value (-1 for none) of each actor of any scene, which does not become the loaded
    /// one.
    std::vector<std::pair<int8_t, int16_t>> loadSceneObjectInfo(int sceneId) const;

    int getSceneID() const { return _sceneId; }
    const SceneData& getSceneData() const { return _scene; }
    int getActorCount() const { return int(_scene.actors.size()); }
    /// Whether the actor exists and its class does too.
    bool isValidActor(int actor) const;

    int getObjectBaseInfo(int actor, int index) const { return getObjectExInfo(actor, index, 0); }
    int getObjectExInfo(int actor, int base, int offset) const;
    void setObjectBaseInfo(int actor, int index, int value);
    int8_t getObjectDataTypeByActorID(int actor) const { return actorAt(actor).dataType; }

    const std::string& getObjectClassName(int classIndex) const { return classAt(classIndex).name; }
    int8_t getObjectClassFlag(int classIndex) const { return classAt(classIndex).flag; }
    int8_t getObjectClassAIType(int classIndex) const { return classAt(classIndex).aiType; }
    int16_t getObjectClassAIID(int classIndex) const { return classAt(classIndex).aiID; }

private:
    const Actor& actorAt(int actor) const;
    const ObjectClass& classAt(int classIndex) const;

    int _sceneId = -1;
    SceneData _scene;
};

} // namespace cc
