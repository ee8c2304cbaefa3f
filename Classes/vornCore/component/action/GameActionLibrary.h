#pragma once

#include "engine/core/Ref.h"
#include "vornCore/component/action/ActionFile.h"
#include "vornCore/component/base/SingletonT.h"

#include <functional>
#include <map>

namespace engine {
class Action;
class Node;
} // namespace engine

namespace cc {

/// A position in the action file.
enum class GameActionID : int32_t { Invalid = -1 };

/// Turns the game actions of "gameaction.bin" into engine actions. Each is built once and cloned for every use.
class GameActionLibrary : public SingletonT<GameActionLibrary> {
public:
    using Action = engine::Action;
    using ActionList = std::vector<Action*>;
    /// Builds one node from its data and those of its children that could be built; may give null.
    using Creator = std::function<Action*(const ActionData&, const ActionList& children)>;
    /// Receives null for a game action without a tree; may give null.
    using Wrapper = std::function<Action*(Action*)>;
    static constexpr int kNoTag = -1;

    /// Replaces the game actions with the file's, so that a game that follows another in the process has those that the
    /// first had. The creators stay. A load that fails is logged and changes nothing.
    bool initWithFile(const std::string& path);
    void readActionData(InputStream& stream, ActionData& node) { _file.readActionData(stream, node); }
    const ActionFile& getFile() const { return _file; }
    void registActionCreaterFunc(int typeId, Creator creator) { _creators[typeId] = std::move(creator); }

    /// An index outside a pool gives zero or the empty string.
    int getIntDataByFindIndex(int index) const { return _file.ints[index]; }
    float getFloatDataByFindIndex(int index) const { return _file.floats[index]; }
    const engine::Vec2& getVec2DataByFindIndex(int index) const { return _file.points[index]; }
    const std::string& getStringDataByFindIndex(int index) const { return _file.strings[index]; }

    /// These give a new autoreleased action, or null.
    Action* createGameActionBy(const ActionData& node) const;
    Action* getGameActionBy(int id);
    Action* getGameActionBy(GameActionID id);

    /// Puts the node into the game action's initial state; false when it has none.
    bool setInitDataTo(engine::Node* node, int id) const;
    /// Applies the initial state and runs the action. With a null node or an unknown id nothing happens, and the
    /// wrapper is not called.
    void runActionByNode(engine::Node* node, int id, int tag = kNoTag) { runActionByNodeBy(node, id, {}, tag); }
    void runActionByNodeBy(engine::Node* node, int id, const Wrapper& wrapper, int tag = kNoTag);
    bool hasGameAction(int id) const { return elementAt(_file.gameActions, id) != nullptr; }

private:
    ActionFile _file;
    std::map<int, Creator> _creators;
    std::map<int, engine::RefPtr<Action>> _prototypes;
};

} // namespace cc
