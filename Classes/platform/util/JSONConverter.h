#pragma once

#include "engine/core/Containers.h"

struct cJSON;

/// A JSON number, or a JSON boolean as 0 or 1.
class JSONNumber : public engine::Ref {
public:
    static JSONNumber* create(int integer, double real) { return engine::makeAutoreleased<JSONNumber>(integer, real); }
    JSONNumber(int integer, double real) : intValue(integer), doubleValue(real) {}

    int intValue;
    double doubleValue;
};

class JSONNull : public engine::Ref {
public:
    static JSONNull* create() { return engine::makeAutoreleased<JSONNull>(); }
};

/// Converts between the engine's containers and JSON text. The objects that it makes are autoreleased.
class JSONConverter {
public:
    static JSONConverter* sharedConverter();

    /// Compact, with the members in the dictionary's order.
    std::string strFrom(const engine::Dictionary* dictionary) const;
    /// Null unless the text is a JSON object.
    engine::Dictionary* dictionaryFrom(const char* json) const;

    /// A new item that the caller owns. Both give null, with a log line, for a kind that they do not know.
    cJSON* getObjJson(const engine::Ref* object) const;
    engine::Ref* getJsonObj(const cJSON* item) const;

    void convertDictionaryToJson(const engine::Dictionary* dictionary, cJSON* json) const;
    void convertJsonToDictionary(const cJSON* json, engine::Dictionary* dictionary) const;
    void convertArrayToJson(const engine::Array* array, cJSON* json) const;
    void convertJsonToArray(const cJSON* json, engine::Array* array) const;
};
