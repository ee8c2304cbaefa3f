#pragma once

#include <rapidjson/document.h>

#include <string>
#include <type_traits>
#include <vector>

namespace cc {

/// A view of a value in a server's reply, which may be absent. No reading fails, whatever the server sent.
class ReplyJson {
public:
    ReplyJson(const rapidjson::Value* value = nullptr) : _value(value) {}

    /// Absent when `text` is not JSON, or is nested absurdly deep. The view lives as long as `document`.
    static ReplyJson parse(rapidjson::Document& document, const std::string& text);

    explicit operator bool() const { return _value != nullptr; }
    bool isString() const { return _value && _value->IsString(); }
    bool isObject() const { return _value && _value->IsObject(); }
    ReplyJson operator[](const char* name) const;

    /// Empty unless it is a string.
    std::string string() const;
    /// A string as it is, null as the empty text, anything else as JSON.
    std::string text() const;
    /// A number, or the number at the start of a string.
    double number() const;
    int integer() const;

    /// `read(element)` of each object in an array.
    template <class Read>
    auto mapElements(Read read) const
    {
        std::vector<std::invoke_result_t<Read, ReplyJson>> records;
        if (_value && _value->IsArray()) {
            for (const rapidjson::Value& element : _value->GetArray()) {
                if (element.IsObject())
                    records.push_back(read(ReplyJson(&element)));
            }
        }
        return records;
    }

    /// `read(name, value)` of each member of an object.
    template <class Read>
    auto mapMembers(Read read) const
    {
        std::vector<std::invoke_result_t<Read, std::string, ReplyJson>> records;
        if (isObject()) {
            for (const auto& member : _value->GetObject())
                records.push_back(read(ReplyJson(&member.name).string(), ReplyJson(&member.value)));
        }
        return records;
    }

private:
    const rapidjson::Value* _value;
};

} // namespace cc
