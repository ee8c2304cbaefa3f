#pragma once

#include "vornCore/component/base/SingletonT.h"
#include "vornCore/component/particle/ParticleGroup.h"
#include "vornCore/component/particle/data/ParticleFile.h"

#include <set>

namespace cc {

/// Holds the particle file, and builds its effects by name. Living effects point into its records, which must not be
/// deleted meanwhile.
class ExtendParticleDataManager : public SingletonT<ExtendParticleDataManager>, public ParticleFile {
public:
    /// `x` and `y` lie in the space of the owner's parent. A sub-system's events have no owner.
    using EventHandler =
        std::function<void(int type, const std::string& groupName, int value, float amount,
                           const std::string& soundName, engine::Node* node, ParticleGroup* owner, float x, float y)>;

    /// Leaves editor mode, and adds the file's entries whose names are new. A damaged file is logged and adds nothing.
    /// Each game's preload loads the same file, so a game that follows another finds the same effects.
    bool initWithFile(const std::string& path);

    /// A new, autoreleased effect at the place its definition gives. Null, silently, for an unknown name.
    ParticleGroup* createParticleGroupByName(const std::string& groupName) const;
    ParticleGroup* createParticleGroupByName(const std::string& groupName, engine::Vec2 position) const;
    /// A new group that `spawner`, if there is one, adds to its effect. Null for an unknown name and, logged once for
    /// each name, for a group that is the spawner or has spawned it (a cycle in the file), and for one that would make
    /// the effect heavier than `kHeaviestEffect`.
    ParticleGroup* spawnParticleGroup(const std::string& groupName, ParticleGroup* spawner) const;

    ExtendParticleData* getParticleDataByNamePath(const std::string& path) { return valueAt(particleDatas, path); }
    /// Follows the names of a group, a layer and emitters, taking those it finds off the front of `parts`.
    ParticleEmitterEditorData* getParticleEmitterEditorData(std::vector<std::string>& parts);
    bool isPackedDataExist(const std::string& packName) const { return packedInfos.contains(packName); }
    const PackedInfo* getPackedData(const std::string& packName) const { return valueAt(packedInfos, packName); }
    /// An empty path for an unknown name.
    const PathData& getPathData(const std::string& pathName) const { return orEmpty(valueAt(paths, pathName)); }

    /// Null for a null action or an unknown ease.
    static engine::Action* createEaseAction(EaseType ease, engine::Action* action);
    /// One freshly randomised pass over a path; null when there is none to make.
    engine::Action* getPathAction(const std::string& pathName, engine::Node* node) const;
    /// Puts the node at the path's start and runs its passes, tagged `kMotionPathActionTag`.
    void runPathToNode(const std::string& pathName, ParticleNode* node) const;

    /// Calls the event's handler, if it has one. It happens at `point` of `node`'s space.
    void fireEvent(const EventData& event, engine::Node* node, ParticleGroup* owner, engine::Vec2 point) const;

    // For an editor. Deleting a definition leaves the records of its emitters.
    void DeleteParticleGroupEditorDataByName(const std::string& groupName) { groups.erase(groupName); }
    void DeleteExtendParticleDataByPath(const std::string& path) { particleDatas.erase(path); }
    void DeleteParticleEditorDataByPath(const std::string& path);
    /// Adds a sample emitter record with the path "test1".
    void initTestData();

    std::map<int, EventHandler> eventHandlers;

    /// Until a file is loaded, finished effects hide instead of leaving, and creation zones can be shown.
    bool editorMode = true;
    std::string selectedEmitterPath;
    int selectedCreateZoneIndex = 0;
    /// Where in its cycle the selected emitter's zone is previewed.
    float previewPercent = 0;

private:
    void addNewEntries(ParticleFile file);
    void registerEventHandlers();
    ParticleGroup* refuseSpawn(const std::string& groupName, const char* reason) const;

    mutable std::set<std::string> _refusedSpawns;
};

} // namespace cc
