/*
 * Writes the type table and then the guides into one byte string, where a step names its type only
 * by index and its values carry no kind, so that the table alone tells how to read them.
 */
#include "tools/assetc/guides/TeachFile.h"

#include "tools/assetc/core/ByteWriter.h"

#include <cmath>

namespace assetc {
namespace {

void writeValue(ByteWriter& out, TeachFile::Kind kind, const TeachFile::Value& value)
{
    using enum TeachFile::Kind;
    if (kind == Text) {
        out.string(std::get<std::string>(value));
        return;
    }
    for (const double number : std::get<std::vector<double>>(value)) {
        // Decimals and points are stored as whole hundredths, so 1.25 becomes 125; the kinds left
        // for the last branch take 16 bits.
        if (kind == Int || kind == Rect)
            out.int32(std::llround(number));
        else if (kind == Decimal || kind == Point)
            out.int32(std::llround(number * 100));
        else
            out.int16(std::llround(number));
    }
}

} // namespace

std::string TeachFile::bytes() const
{
    ByteWriter out;
    out.count(types.size());
    for (const Type& type : types) {
        out.string(type.name).count(type.kinds.size());
        for (const Kind kind : type.kinds)
            out.int16(int(kind));
    }
    out.count(guides.size());
    for (const std::vector<Step>& steps : guides) {
        out.count(steps.size());
        for (const Step& step : steps) {
            out.int16(step.type).count(step.values.size());
            // Throws std::out_of_range for a value beyond the kinds of its type.
            for (size_t k = 0; k < step.values.size(); ++k)
                writeValue(out, types.at(size_t(step.type)).kinds.at(k), step.values[k]);
        }
    }
    return out.bytes();
}

} // namespace assetc
