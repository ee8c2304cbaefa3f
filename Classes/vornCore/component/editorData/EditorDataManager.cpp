/*
 * Answers lookups in the loaded game-data tables and keeps the system variables. Cell and link
 * reads go through rowAt and then poolIndexAt or linkAt, which turn a missing table, row or column
 * into -1 or an empty object. Observers are stored by index apart from the variables, and only
 * setSystemVariateValue calls them.
 */
#include "vornCore/component/editorData/EditorDataManager.h"

#include "vornCore/component/base/Tools.h"
#include "vornCore/component/data/InputStream.h"

namespace cc {
namespace {

using Pool = GameDataFile::Pool;
constexpr int kAbsent = -1;
/// Variables with a higher flag are local ones.
constexpr int kLastGlobalFlag = 1;

} // namespace

bool EditorDataManager::initGameDataWithFile(const std::string& path)
{
    return loadFile(path, _gameData, GameDataFile::read);
}

int EditorDataManager::getDataCountByType(int type) const
{
    return int(orEmpty(elementAt(_gameData.tables, type)).size());
}

int EditorDataManager::getElementCountByType(int type) const
{
    // The width comes from the first row, so a table without rows gives 0 even if its type
    // declares columns.
    return int(orEmpty(rowAt(type, 0)).poolIndices.size());
}

// A kind belongs to one pool at most, so the order of the tests does not affect the result. The
// caller must know the kind to cast the pointer to std::string, std::vector<int> or int32_t.
const void* EditorDataManager::getData(int type, int row, int col) const
{
    if (poolIndexAt(type, row, col, Pool::Strings) != kAbsent)
        return &getString(type, row, col);
    if (poolIndexAt(type, row, col, Pool::Pairs) != kAbsent)
        return &getVector(type, row, col);
    const int index = poolIndexAt(type, row, col, Pool::Ints);
    return index != kAbsent ? &_gameData.ints[index] : nullptr;
}

const std::string& EditorDataManager::getString(int type, int row, int col) const
{
    return _gameData.strings[poolIndexAt(type, row, col, Pool::Strings)];
}

int EditorDataManager::getValue(int type, int row, int col) const
{
    return _gameData.ints[poolIndexAt(type, row, col, Pool::Ints)];
}

const std::vector<int>& EditorDataManager::getVector(int type, int row, int col) const
{
    return _gameData.pairs[poolIndexAt(type, row, col, Pool::Pairs)];
}

int EditorDataManager::getLinkDataCount(int type, int row) const
{
    const GameDataFile::Row* found = rowAt(type, row);
    // A row that exists but has no links gives 0, not -1.
    return found ? int(found->links.size()) : kAbsent;
}

const GameDataFile::Row* EditorDataManager::rowAt(int type, int row) const
{
    return elementAt(orEmpty(elementAt(_gameData.tables, type)), row);
}

GameDataFile::Link EditorDataManager::linkAt(int type, int row, int link) const
{
    return orEmpty(elementAt(orEmpty(rowAt(type, row)).links, link));
}

int EditorDataManager::poolIndexAt(int type, int row, int col, Pool pool) const
{
    // A non-null index proves that the type, row and column exist. GameDataFile::read makes one
    // table per type and one index per column, so the lookup in types stays within bounds.
    const uint16_t* index = elementAt(orEmpty(rowAt(type, row)).poolIndices, col);
    return index && GameDataFile::poolOf(_gameData.types[type].elementKinds[col]) == pool ? *index : kAbsent;
}

bool EditorDataManager::initSystemVariatesAndQuestVarWithFile(const std::string& path)
{
    return loadFile(path, _variables, [this](InputStream& in) {
        // Starting from a copy keeps the current values: 5 and 6 with a new count of 3 become 5,
        // 6, 0, and a smaller count drops the tail.
        std::vector<Variable> variables = _variables;
        variables.resize(in.readCount());
        for (size_t i = 0; i < variables.size(); ++i) {
            if (Variable* variable = elementAt(variables, in.ReadInt8()))
                variable->flag = in.ReadInt8();
            else
                in.fail();
        }
        return variables;
    });
}

int EditorDataManager::getSystemVariateValue(int index) const
{
    const Variable* variable = elementAt(_variables, index);
    return variable ? variable->value : kAbsent;
}

void EditorDataManager::setSystemVariateValue(int index, int value)
{
    if (!elementAt(_variables, index))
        return;
    const int oldValue = _variables[index].value;
    // Finds the variable by index at the time of the store, because a BeforeStore callback may
    // load variables and so move them. A value of 40000 is stored as -25536.
    const auto store = [&] { _variables[index].value = int16_t(value); };
    const std::shared_ptr<Observer> observer = orEmpty(valueAt(_observers, index)); // its callback may replace it
    if (!observer)
        return store();

    switch (observer->mode) {
    // The callback still gets the old value from getSystemVariateValue here; in the other modes
    // the new one is already stored.
    case ObserverMode::BeforeStore:
        observer->callback(oldValue, value);
        store();
        break;
    case ObserverMode::AfterStore:
        store();
        observer->callback(oldValue, value);
        break;
    case ObserverMode::Posted:
        store();
        Tools::pushFunctionToGameThread([weak = std::weak_ptr(observer), oldValue, value] {
            if (const auto current = weak.lock())
                current->callback(oldValue, value);
        });
        break;
    }
}

void EditorDataManager::changeSystemVariateValue(int index, int delta)
{
    // Narrowing the delta first keeps the int sum from overflowing. 32767 plus 1 is stored as
    // -32768.
    if (Variable* variable = elementAt(_variables, index))
        variable->value = int16_t(variable->value + int16_t(delta));
}

void EditorDataManager::resetLocalLSystemVariates()
{
    // Variables with flag 0 or 1 keep their values.
    for (Variable& variable : _variables)
        if (variable.flag > kLastGlobalFlag)
            variable.value = 0;
}

void EditorDataManager::clearAllSystemVariates()
{
    for (Variable& variable : _variables)
        variable.value = 0;
}

void EditorDataManager::setSystemVariateObserver(int index, ObserverMode mode, ObserverCallback callback)
{
    // Replacing the object, rather than changing it in place, is what lets the weak pointers of
    // posted calls expire. The index need not have a variable yet.
    if (callback)
        _observers[index] = std::make_shared<Observer>(Observer{mode, std::move(callback)});
    else
        _observers.erase(index);
}

} // namespace cc
