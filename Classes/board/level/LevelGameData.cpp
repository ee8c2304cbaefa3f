/*
 * Fills a LevelGameData from JSON text, tolerating values of the wrong type. Overloads of read()
 * handle scalars, strings, structs and nested arrays by calling one another, and their false
 * answer travels up to KeyReader, which logs the fault under its key. Maps and plain lists differ
 * in what happens to a faulty element: maps keep its place, lists drop it. Arrays are appended to,
 * so the target should be freshly made.
 */
#include "board/level/LevelGameData.h"

#include "board/level/LevelJson.h"
#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"

namespace {

using rapidjson::Value;

// Each read() takes what it can of a value, and answers false when some of it has the wrong type.

template <class Scalar>
bool read(const Value& value, Scalar& out)
{
    // The type must match exactly: for an int, 5.0, "5" and numbers beyond its range are refused,
    // and out keeps its default.
    if (!value.Is<Scalar>())
        return false;
    out = value.Get<Scalar>();
    return true;
}

bool read(const Value& value, std::string& out)
{
    if (!value.IsString())
        return false;
    out.assign(value.GetString(), value.GetStringLength());
    return true;
}

/// An absent member is no fault.
template <class T>
bool readMember(const Value& object, const char* key, T& out)
{
    const Value* member = findMember(object, key);
    return !member || read(*member, out);
}

bool read(const Value& value, DropRule& rule)
{
    // Reading stops at the first member of the wrong type, and those after it keep their defaults.
    return value.IsObject() && readMember(value, "thresholdSteps", rule.thresholdSteps) &&
           readMember(value, "itemID", rule.itemID) && readMember(value, "maxNum", rule.maxNum) &&
           readMember(value, "dropTotalNum", rule.dropTotalNum) && readMember(value, "ruleType", rule.ruleType) &&
           readMember(value, "dropNum", rule.dropNum);
}

bool read(const Value& value, Order& order)
{
    return value.IsObject() && readMember(value, "k", order.k) && readMember(value, "v", order.v);
}

// Applies to the outermost array only; arrays inside it are read with KeepPlace.
enum class OnFault { Drop, KeepPlace };

template <class T>
bool read(const Value& value, std::vector<T>& out, OnFault onFault = OnFault::KeepPlace)
{
    if (!value.IsArray())
        return false;
    bool sound = true;
    for (const Value& element : value.GetArray()) {
        // The element is appended first and read in place, so a faulty one stays as its default.
        // With KeepPlace [1, "x", 3] becomes [1, 0, 3], with Drop [1, 3]. In a list of lists, one
        // bad number makes the whole inner list faulty, so a portal with such a point is dropped
        // entirely.
        if (read(element, out.emplace_back()))
            continue;
        sound = false;
        if (onFault == OnFault::Drop)
            out.pop_back();
    }
    return sound;
}

/// Reads the keys of one "gameData" object.
class KeyReader {
public:
    KeyReader(const Value& object, int level) : _object(object), _level(level) {}

    /// In a map, a faulty cell keeps its place so that the others stay in theirs.
    template <class T, class... Options>
    void value(const char* key, T& out, Options... options) const
    {
        const Value* member = findMember(_object, key);
        // However many elements are faulty, the key gets one line, and what could be read stays in
        // out.
        if (member && !read(*member, out, options...))
            logLevelFault(_level, key, "holds a value of the wrong type");
    }

    template <class T>
    void list(const char* key, std::vector<T>& out) const
    {
        value(key, out, OnFault::Drop);
    }

private:
    // Held by reference, so the document must outlive the reader.
    const Value& _object;
    int _level;
};

} // namespace

void logLevelFault(int level, const char* key, const char* fault)
{
    engine::log("Level %d: \"%s\" %s", level, key, fault);
}

void LevelFaultLog::logOnce(int level, const char* key, const char* fault)
{
    // The level is not part of the remembered text, so one log should serve a single level.
    if (_told.insert(std::string(key) + ' ' + fault).second)
        logLevelFault(level, key, fault);
}

void LevelGameData::fromJson(const char* json, int level)
{
    rapidjson::Document document;
    // Text that does not parse leaves every member at its default.
    if (!engine::parseJson(document, json))
        return;

    const KeyReader reader(document, level);
    reader.value("addMoveBase", addMoveBase);
    reader.value("clearTargetLayers", clearTargetLayers);
    reader.value("confidence", confidence);
    reader.value("addTime", addTime);
    reader.value("numIngredientsOnScreen", numIngredientsOnScreen);
    reader.value("ingredientSpawnDensity", ingredientSpawnDensity);
    reader.value("replaceColorMaxNum", replaceColorMaxNum);
    reader.value("timeLimit", timeLimit);
    reader.value("balloonFrom", balloonFrom);
    reader.value("hasDropDownUFO", hasDropDownUFO);
    reader.value("pm25", pm25);
    reader.value("honeys", honeys);
    reader.value("rabbitInitNum", rabbitInitNum);
    reader.value("gameModeName", gameModeName);
    reader.value("moveLimit", moveLimit);
    reader.value("numberOfColours", numberOfColours);
    reader.value("randomSeed", randomSeed);
    reader.value("ingredients", ingredients);
    reader.value("moveCollect", moveCollect);

    // Position carries meaning in these grids, so they go through value(), not list().
    reader.value("tileMap", tileMap);
    reader.value("specialAnimalMap", specialAnimalMap);
    reader.value("digTileMap", digTileMap);
    reader.value("digTileMap2", digTileMap2);
    reader.value("digTileSpecialAnimalMap", digTileSpecialAnimalMap);
    reader.value("seaAnimalMap", seaAnimalMap);
    reader.value("seaFlagMap", seaFlagMap);

    reader.list("dropRules", dropRules);
    reader.list("portals", portals);
    reader.list("scoreTargets", scoreTargets);
    reader.list("rewardTargets", rewardTargets);
    reader.list("orderList", orderList);
    reader.list("trans", trans);
    reader.list("roosts", roosts);
    // A faulty number is dropped here, which leaves fewer than two, and LevelConfig then keeps its
    // default origin.
    reader.list("gridOrigin", gridOrigin);
}
