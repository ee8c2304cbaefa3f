/*
 * Turns an XML property list into nested Values by walking the pugixml tree. `readValue` chooses
 * by tag name and calls `readDictionary` and `readArray`, which call it back one level deeper. An
 * empty optional from any level is passed up, so one bad node rejects the whole list.
 */
#include "engine/io/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <pugixml.hpp>

namespace engine {
namespace {

// Bounds the recursion, and with it the stack. The root is depth 0, so values at depth 64 are read
// and those at 65 fail the list.
constexpr int kDeepestNesting = 64;

std::optional<Value> readValue(pugi::xml_node node, int depth);

std::optional<Value> readDictionary(pugi::xml_node node, int depth)
{
    ValueMap map;
    // Steps two siblings at a time, over a key and its value. A key without a value gives a null
    // node, whose empty name `readValue` rejects. For a repeated key the last value wins.
    for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling().next_sibling()) {
        std::optional<Value> value = readValue(key.next_sibling(), depth + 1);
        if (!value || key.name() != std::string_view("key"))
            return {};
        map[key.child_value()] = std::move(*value);
    }
    return Value(std::move(map));
}

std::optional<Value> readArray(pugi::xml_node node, int depth)
{
    ValueVector array;
    for (pugi::xml_node child : node.children()) {
        std::optional<Value> value = readValue(child, depth + 1);
        if (!value)
            return {};
        array.push_back(std::move(*value));
    }
    return Value(std::move(array));
}

std::optional<Value> readValue(pugi::xml_node node, int depth)
{
    const std::string_view kind = node.name();
    if (depth > kDeepestNesting)
        return {};
    if (kind == "dict")
        return readDictionary(node, depth);
    if (kind == "array")
        return readArray(node, depth);
    if (kind == "string" || kind == "data" || kind == "date")
        return Value(node.child_value());
    // Empty text reads as 0 here and for reals; it does not make the list malformed.
    if (kind == "integer")
        return Value(int64_t(node.text().as_llong()));
    if (kind == "real")
        return Value(node.text().as_double());
    if (kind == "true" || kind == "false")
        return Value(kind == "true");
    return {};
}

} // namespace

std::optional<ValueMap> parsePropertyList(std::string_view xml)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return {};
    // Missing elements give null nodes, so a document without a plist or a root dictionary fails
    // in `readValue` without a check here.
    const std::optional<Value> root = readValue(document.child("plist").child("dict"), 0);
    return root ? std::optional(root->asMap()) : std::nullopt;
}

std::optional<ValueMap> loadPropertyList(const std::string& path)
{
    const std::string xml = FileUtils::getInstance().getStringFromFile(path);
    std::optional<ValueMap> map = parsePropertyList(xml);
    // Tested first because empty text fails to parse too, and would otherwise be logged as
    // malformed.
    if (xml.empty())
        reportMissingAsset("property list", path);
    else if (!map)
        log("Malformed property list: %s", path.c_str());
    return map;
}

} // namespace engine
