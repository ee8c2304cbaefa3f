/*
 * Turns one element's fields into the typed value list of the control data file, and writes the
 * table of types that describes those lists. Both sides walk the same schema fields: `storedKinds`
 * says which stored values a field becomes, and `writeField` writes them. The two must agree on
 * number, order and width for each kind of field.
 */
#include "tools/assetc/forms/ControlWriter.h"

#include <cmath>

namespace assetc {
namespace {

// These numbers go into the file through `writeSchemas`, so changing one changes the format.
enum StoredKind { kString = 1, kInt32 = 2, kInt16 = 3, kColor = 4, kHundredths = 5, kChoice = 6 };

constexpr int kNoAction = -1;

// Flag, Given and Action fall to the default, since all three are written as 16-bit numbers.
std::vector<int> storedKinds(FieldKind kind)
{
    using enum FieldKind;
    switch (kind) {
    case Text:
    case File:
    case List:
        return {kString};
    case Int:
    case Size:
        return {kInt32};
    case IntPoint:
        return {kInt32, kInt32};
    case Color:
        return {kColor};
    case Number:
        return {kHundredths};
    case Point:
        return {kHundredths, kHundredths};
    case Choice:
        return {kChoice};
    default:
        return {kInt16};
    }
}

// Flattens the fields, so positions count stored values: a Point followed by a Flag gives 5, 5, 3.
std::vector<int> storedKinds(const ControlSchema& schema)
{
    std::vector<int> kinds;
    for (const ControlField& field : schema.fields)
        for (const int kind : storedKinds(field.kind))
            kinds.push_back(kind);
    return kinds;
}

/// "#rrggbb" or "#rrggbbaa" as ARGB.
uint32_t colorOf(const Json& value)
{
    std::string text = value.string();
    if (text.size() == 7)
        text += "ff";
    if (text.size() != 9 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        value.fail("must be #rrggbb or #rrggbbaa");
    // Moves the alpha to the front: "#11223380" becomes "80112233" and so 0x80112233.
    return uint32_t(std::stoul(text.substr(7) + text.substr(1, 6), nullptr, 16));
}

std::string joined(const Json& list)
{
    std::string text;
    for (const Json& item : list.items())
        text.append(text.empty() ? "" : "|").append(item.isString() ? item.string() : std::to_string(item.integer()));
    return text;
}

// Rounds because a product can fall just short: 0.29 * 100 is slightly below 29 and would be cut
// to 28.
int64_t hundredths(const Json& value)
{
    return std::llround(value.number() * 100);
}

// A missing value still writes its full width, so the values after it keep their places.
void writeField(ByteWriter& out, const ControlField& field, const std::optional<Json>& value, const FormNames& names)
{
    using enum FieldKind;
    switch (field.kind) {
    case Text:
        out.string(value ? value->string() : "");
        break;
    case File:
        out.string(value ? names.fileOf(*value) : "");
        break;
    case List:
        out.string(value ? joined(*value) : "");
        break;
    case Int:
        out.int32(value ? value->integer() : 0);
        break;
    case Size:
        // A given size starts at 1, so a stored 0 means that none was given.
        out.int32(value ? value->integer(1) : 0);
        break;
    case Flag:
        out.int16(value && value->boolean());
        break;
    case Given:
        // Looks at presence alone, so even a field set to false stores 1.
        out.int16(value.has_value());
        break;
    case Choice:
        out.int16(value ? value->choice(field.choices) : 0);
        break;
    case Action:
        out.int16(value ? names.actionOf(*value) : kNoAction);
        break;
    case Color:
        out.uint32(value ? colorOf(*value) : 0);
        break;
    case Number:
        out.int32(value ? hundredths(*value) : 0);
        break;
    case IntPoint:
        for (const size_t axis : {0, 1})
            out.int32(value ? value->items(2)[axis].integer() : 0);
        break;
    case Point:
        for (const size_t axis : {0, 1})
            out.int32(value ? hundredths(value->items(2)[axis]) : 0);
        break;
    }
}

} // namespace

void writeSchemas(ByteWriter& out)
{
    out.count(controlSchemas().size());
    for (const ControlSchema& schema : controlSchemas())
        out.string(schema.name).array1Int16(storedKinds(schema));
}

void writeControlValues(ByteWriter& out, const ControlSchema& schema, StyledElement& element, const FormNames& names)
{
    // Counts stored values rather than fields: a single IntPoint counts as 2.
    out.count(storedKinds(schema).size());
    for (const ControlField& field : schema.fields) {
        std::optional<Json> value = element.find(field.name);
        // The fallback is parsed as JSON and takes the same path as a source's value, so it meets
        // the same checks.
        if (!value && !field.fallback.empty())
            value = Json::parse(field.fallback, "the default of " + std::string(field.name));
        writeField(out, field, value, names);
    }
}

} // namespace assetc
