#pragma once

#include "vornCore/component/base/SingletonT.h"
#include "vornCore/component/editorData/GameDataFile.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace cc {

class AnimationData;
class RigAnimationData;

/// The editor's data: the game-data tables, the system variables, and the animation data that all players share.
/// A load that fails is logged and changes nothing.
class EditorDataManager : public SingletonT<EditorDataManager> {
public:
    using BaseDataElementType = GameDataFile::BaseDataElementType;
    using GameDataType = GameDataFile::GameDataType;

    // Tables. `type` is a table's position in the file. A cell that is missing, or of another kind, reads as empty.

    bool initGameDataWithFile(const std::string& path);
    const GameDataFile& getGameData() const { return _gameData; }
    int getDataCountByType(int type) const;
    int getElementCountByType(int type) const;
    /// The pooled integer, list or string of a cell; null when there is none.
    const void* getData(int type, int row, int col) const;
    const std::string& getString(int type, int row, int col) const;
    int getValue(int type, int row, int col) const;
    const std::vector<int>& getVector(int type, int row, int col) const;

    /// These give -1 for a row or link that does not exist.
    int getLinkDataCount(int type, int row) const;
    int getLinkDataType(int type, int row, int link) const { return linkAt(type, row, link).type; }
    int getLinkDataIndex(int type, int row, int link) const { return linkAt(type, row, link).index; }
    int getLinkDataValue1(int type, int row, int link) const { return linkAt(type, row, link).value1; }
    int getLinkDataValue2(int type, int row, int link) const { return linkAt(type, row, link).value2; }

    // System variables: 16-bit values that wrap around. A load keeps the values of those that exist already; nothing
    // in the game sets one, so each game reads them as a new process does.

    enum class ObserverMode : int32_t { BeforeStore, AfterStore, Posted };
    using ObserverCallback = std::function<void(int oldValue, int newValue)>;

    bool initSystemVariatesAndQuestVarWithFile(const std::string& path);
    /// -1 for a variable that does not exist.
    int getSystemVariateValue(int index) const;
    void setSystemVariateValue(int index, int value);
    /// Informs no observer.
    void changeSystemVariateValue(int index, int delta);
    void resetLocalLSystemVariates();
    void clearAllSystemVariates();
    /// Replaces the variable's observer; an empty callback removes it. Calls still posted to the old one are dropped.
    void setSystemVariateObserver(int index, ObserverMode mode, ObserverCallback callback);

    // Animation data, loaded on first use and kept for the process: its files are the same for every game. Empty when
    // it cannot be loaded. An `id` is a position in the animation list of the scene settings.

    std::shared_ptr<AnimationData> getAnimationDataBy(const std::string& name);
    std::shared_ptr<AnimationData> getAnimationDataBy(int id);
    std::shared_ptr<RigAnimationData> getRigAnimationDataBy(const std::string& name);
    std::shared_ptr<RigAnimationData> getRigAnimationDataBy(int id);
    /// Seconds; -1 when there is no such skeleton or action.
    float getRigAnimationDurationBy(int id, int action);

private:
    struct Variable {
        int16_t value = 0;
        int8_t flag = 0;
    };

    struct Observer {
        ObserverMode mode;
        ObserverCallback callback;
    };

    const GameDataFile::Row* rowAt(int type, int row) const;
    GameDataFile::Link linkAt(int type, int row, int link) const;
    /// The cell's index in `pool`; -1 when it has none there.
    int poolIndexAt(int type, int row, int col, GameDataFile::Pool pool) const;

    GameDataFile _gameData;
    std::vector<Variable> _variables;
    std::unordered_map<int, std::shared_ptr<Observer>> _observers;
    std::unordered_map<std::string, std::shared_ptr<AnimationData>> _animations;
    std::unordered_map<std::string, std::shared_ptr<RigAnimationData>> _rigAnimations;
};

} // namespace cc
