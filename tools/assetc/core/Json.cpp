#include "tools/assetc/core/Json.h"

#include "tools/assetc/core/SourceError.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace assetc {
namespace {

/// The fewest digits that read back as `value`, such as "255" or "0.001".
std::string shortest(double value)
{
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), value).ptr};
}

} // namespace

struct Json::Node {
    struct Document {
        std::string file;
        rapidjson::Document values;
    };

    std::shared_ptr<const Document> document;
    const rapidjson::Value* value = nullptr;
    std::string key;
    std::string path;
    std::vector<Node> children;
    mutable bool asked = false;
    mutable bool unchecked = false;

    std::string mistake(std::string_view reason) const
    {
        return (document->file + ": " + (path.empty() ? "" : path + ": ")).append(reason);
    }
    [[noreturn]] void fail(std::string_view reason) const { throw SourceError(mistake(reason)); }

    const Node* member(std::string_view name) const
    {
        const auto found = std::ranges::find(children, name, &Node::key);
        return found == children.end() ? nullptr : &*found;
    }

    void addChildren()
    {
        if (value->IsArray()) {
            for (const auto& item : value->GetArray())
                children.push_back({document, &item, "", path + "[" + std::to_string(children.size()) + "]"});
        } else if (value->IsObject()) {
            for (const auto& entry : value->GetObject()) {
                const std::string name = entry.name.GetString();
                if (const Node* earlier = member(name))
                    earlier->fail("is given twice");
                children.push_back({document, &entry.value, name, path.empty() ? name : path + "." + name});
            }
        }
        for (Node& child : children)
            child.addChildren();
    }

    void rejectUnknownKeys() const
    {
        if (unchecked)
            return;
        for (const Node& child : children) {
            if (value->IsObject() && !child.asked)
                child.fail("unknown key");
            child.rejectUnknownKeys();
        }
    }
};

Json Json::parse(std::string_view text, std::string file)
{
    constexpr unsigned kFlags =
        rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag | rapidjson::kParseFullPrecisionFlag;
    auto document = std::make_shared<Node::Document>();
    document->file = std::move(file);
    rapidjson::Document& values = document->values;
    if (values.Parse<kFlags>(std::string(text).c_str()).HasParseError()) {
        const auto line = 1 + std::ranges::count(text.substr(0, values.GetErrorOffset()), '\n');
        throw SourceError(document->file + ": line " + std::to_string(line) + ": " +
                          rapidjson::GetParseError_En(values.GetParseError()));
    }
    auto root = std::make_shared<Node>(Node{document, &values});
    root->addChildren();
    return Json(std::move(root));
}

// clang-format off
bool Json::isNull() const   { return _node->value->IsNull(); }
bool Json::isBool() const   { return _node->value->IsBool(); }
bool Json::isNumber() const { return _node->value->IsNumber(); }
bool Json::isString() const { return _node->value->IsString(); }
bool Json::isArray() const  { return _node->value->IsArray(); }
bool Json::isObject() const { return _node->value->IsObject(); }
// clang-format on

bool Json::boolean() const
{
    require(isBool(), "true or false");
    return _node->value->GetBool();
}

double Json::number() const
{
    require(isNumber(), "a number");
    return _node->value->GetDouble();
}

double Json::number(double least, double most) const
{
    const double value = number();
    if (!(least <= value && value <= most))
        fail("must be from " + shortest(least) + " to " + shortest(most));
    return value;
}

int Json::integer(int min, int max) const
{
    const std::int64_t value = integer64();
    if (value < min || value > max)
        fail(max == std::numeric_limits<int>::max()
                 ? "must be " + std::to_string(min) + " or more"
                 : "must be from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(value);
}

std::int64_t Json::integer64() const
{
    require(_node->value->IsInt64(), "a whole number");
    return _node->value->GetInt64();
}

std::string Json::string() const
{
    require(isString(), "a string");
    return {_node->value->GetString(), _node->value->GetStringLength()};
}

int Json::choice(std::span<const std::string_view> names) const
{
    const auto found = std::ranges::find(names, string());
    if (found != names.end())
        return static_cast<int>(found - names.begin());
    std::string reason = "\"" + string() + "\" is not one of:";
    for (const std::string_view name : names)
        reason.append(" ").append(name);
    fail(reason);
}

std::vector<Json> Json::items() const
{
    require(isArray(), "a list");
    std::vector<Json> result;
    for (const Node& node : _node->children)
        result.push_back(child(node));
    return result;
}

std::vector<Json> Json::items(std::size_t count) const
{
    require(isArray() && _node->children.size() == count, "a list of " + std::to_string(count));
    return items();
}

std::vector<int> Json::integers() const
{
    std::vector<int> result;
    for (const Json& item : items())
        result.push_back(item.integer());
    return result;
}

std::vector<double> Json::numbers() const
{
    std::vector<double> result;
    for (const Json& item : items())
        result.push_back(item.number());
    return result;
}

Json Json::operator[](std::string_view key) const
{
    if (const auto member = find(key))
        return *member;
    fail("\"" + std::string(key) + "\" is missing");
}

std::optional<Json> Json::find(std::string_view key) const
{
    if (!has(key))
        return std::nullopt;
    return child(*_node->member(key));
}

bool Json::has(std::string_view key) const
{
    require(isObject(), "an object");
    return _node->member(key) != nullptr;
}

std::vector<std::pair<std::string, Json>> Json::members() const
{
    require(isObject(), "an object");
    std::vector<std::pair<std::string, Json>> result;
    for (const Node& node : _node->children)
        result.emplace_back(node.key, child(node));
    return result;
}

bool Json::boolean(std::string_view key, bool fallback) const
{
    return has(key) ? (*this)[key].boolean() : fallback;
}

double Json::number(std::string_view key, double fallback) const
{
    return has(key) ? (*this)[key].number() : fallback;
}

int Json::integer(std::string_view key, int fallback) const
{
    return has(key) ? (*this)[key].integer() : fallback;
}

std::string Json::string(std::string_view key, std::string_view fallback) const
{
    return has(key) ? (*this)[key].string() : std::string(fallback);
}

std::vector<Json> Json::items(std::string_view key) const
{
    return has(key) ? (*this)[key].items() : std::vector<Json>();
}

std::vector<std::pair<std::string, Json>> Json::members(std::string_view key) const
{
    return has(key) ? (*this)[key].members() : std::vector<std::pair<std::string, Json>>();
}

// clang-format off
void Json::fail(std::string_view reason) const { _node->fail(reason); }
std::string Json::mistake(std::string_view reason) const { return _node->mistake(reason); }
const std::string& Json::file() const          { return _node->document->file; }
std::string Json::place() const                { return _node->document->file + ": " + _node->path; }
void Json::rejectUnknownKeys() const           { _node->rejectUnknownKeys(); }
void Json::ignoreUnknownKeys() const           { _node->unchecked = true; }
// clang-format on

Json Json::child(const Node& node) const
{
    node.asked = true;
    return Json(std::shared_ptr<const Node>(_node, &node));
}

void Json::require(bool holds, std::string_view kind) const
{
    if (!holds)
        fail(std::string("must be ").append(kind));
}

} // namespace assetc
