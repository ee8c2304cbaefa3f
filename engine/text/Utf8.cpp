/*
 * Converts between UTF-8 and code points with rapidjson's codec, putting the replacement character
 * where bytes do not decode or a number lies past the last code point.
 */
#include "engine/text/Utf8.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string decoded;
    while (!text.empty()) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        unsigned code = 0;
        const bool valid = rapidjson::UTF8<>::Decode(stream, &code);
        decoded.push_back(valid ? code : kReplacement);
        // After a bad sequence one byte is skipped and decoding resumes at the next, so valid text
        // behind it survives.
        text.remove_prefix(valid ? stream.Tell() : 1);
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text)
{
    rapidjson::StringBuffer encoded;
    for (const char32_t code : text)
        rapidjson::UTF8<>::Encode(encoded, code <= kLastCodePoint ? code : kReplacement);
    return {encoded.GetString(), encoded.GetSize()};
}

} // namespace engine
