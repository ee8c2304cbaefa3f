/*
 * Implements lookups and conversions on a view that may point at nothing. A failed lookup gives
 * another absent view, so lookups can be chained without a check between them. The views own
 * nothing and borrow from the parsed document.
 */
#include "platform/service/ReplyJson.h"

#include "engine/core/ParseJson.h"
#include "engine/core/Value.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace cc {

ReplyJson ReplyJson::parse(rapidjson::Document& document, const std::string& text)
{
    return engine::parseJson(document, text) ? &document : nullptr;
}

ReplyJson ReplyJson::operator[](const char* name) const
{
    if (!isObject())
        return {};
    const auto member = _value->FindMember(name);
    return member == _value->MemberEnd() ? nullptr : &member->value;
}

std::string ReplyJson::string() const
{
    // Passing the length keeps a string whole even when it contains zero characters.
    return isString() ? std::string(_value->GetString(), _value->GetStringLength()) : std::string();
}

std::string ReplyJson::text() const
{
    if (!_value || _value->IsString() || _value->IsNull())
        return string();
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    _value->Accept(writer);
    return buffer.GetString();
}

double ReplyJson::number() const
{
    return _value && _value->IsNumber() ? _value->GetDouble() : engine::Value(string()).asDouble();
}

int ReplyJson::integer() const
{
    return isString() ? engine::Value(string()).asInt() : engine::Value(number()).asInt();
}

} // namespace cc
