#include "platform/util/JSONConverter.h"

#include "engine/core/Log.h"

#include <cjson/cJSON.h>

#include <memory>

using namespace engine;

namespace {

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

std::nullptr_t notRecognised()
{
    log("JSONConverter: the type is not recognised");
    return nullptr;
}

} // namespace

JSONConverter* JSONConverter::sharedConverter()
{
    static JSONConverter shared;
    return &shared;
}

std::string JSONConverter::strFrom(const Dictionary* dictionary) const
{
    const Json json(cJSON_CreateObject(), cJSON_Delete);
    if (dictionary)
        convertDictionaryToJson(dictionary, json.get());
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(json.get()), cJSON_free);
    return text ? text.get() : "";
}

Dictionary* JSONConverter::dictionaryFrom(const char* text) const
{
    const Json json(cJSON_Parse(text), cJSON_Delete);
    if (!cJSON_IsObject(json.get()))
        return nullptr;
    Dictionary* dictionary = Dictionary::create();
    convertJsonToDictionary(json.get(), dictionary);
    return dictionary;
}

cJSON* JSONConverter::getObjJson(const Ref* object) const
{
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
        cJSON* json = cJSON_CreateObject();
        convertDictionaryToJson(dictionary, json);
        return json;
    }
    if (const auto* array = dynamic_cast<const Array*>(object)) {
        cJSON* json = cJSON_CreateArray();
        convertArrayToJson(array, json);
        return json;
    }
    if (const auto* string = dynamic_cast<const String*>(object))
        return cJSON_CreateString(string->value.c_str());
    if (const auto* number = dynamic_cast<const JSONNumber*>(object))
        return cJSON_CreateNumber(number->doubleValue);
    if (const auto* integer = dynamic_cast<const Integer*>(object))
        return cJSON_CreateNumber(integer->value);
    return dynamic_cast<const JSONNull*>(object) ? cJSON_CreateNull() : notRecognised();
}

Ref* JSONConverter::getJsonObj(const cJSON* item) const
{
    constexpr int kTypeBits = 0xff;
    switch (item ? item->type & kTypeBits : cJSON_Invalid) {
    case cJSON_False:
        log("cJSON_False");
        return JSONNumber::create(0, 0);
    case cJSON_True:
        log("cJSON_True");
        return JSONNumber::create(1, 1);
    case cJSON_NULL:
        log("cJSON_NULL");
        return JSONNull::create();
    case cJSON_Number:
        log("cJSON_Number");
        return JSONNumber::create(item->valueint, item->valuedouble);
    case cJSON_String:
        log("cJSON_String");
        return String::create(item->valuestring);
    case cJSON_Array: {
        log("cJSON_Array");
        Array* array = Array::create();
        convertJsonToArray(item, array);
        return array;
    }
    case cJSON_Object: {
        log("cJSON_Object");
        Dictionary* dictionary = Dictionary::create();
        convertJsonToDictionary(item, dictionary);
        return dictionary;
    }
    default:
        return notRecognised();
    }
}

void JSONConverter::convertDictionaryToJson(const Dictionary* dictionary, cJSON* json) const
{
    for (const auto& [key, object] : dictionary->entries()) {
        if (cJSON* item = getObjJson(object))
            cJSON_AddItemToObject(json, key.c_str(), item);
    }
}

void JSONConverter::convertJsonToDictionary(const cJSON* json, Dictionary* dictionary) const
{
    dictionary->clear();
    for (const cJSON* item = json->child; item; item = item->next) {
        Ref* object = getJsonObj(item);
        if (!object || !item->string)
            continue;
        dictionary->set(item->string, object);
        log("Dictionary setObject -- addObject success  %s", item->string);
    }
}

void JSONConverter::convertArrayToJson(const Array* array, cJSON* json) const
{
    for (const RefPtr<Ref>& object : array->value) {
        if (cJSON* item = getObjJson(object))
            cJSON_AddItemToArray(json, item);
    }
}

void JSONConverter::convertJsonToArray(const cJSON* json, Array* array) const
{
    array->value.clear();
    for (const cJSON* item = json->child; item; item = item->next) {
        if (Ref* object = getJsonObj(item))
            array->value.emplace_back(object);
    }
    log("convertJsonToArray -- end");
}
