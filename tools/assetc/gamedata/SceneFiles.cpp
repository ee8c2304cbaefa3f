/*
 * Turns the scene lists into bytes, each list as a count followed by its records. The order and
 * width of the fields are the format itself, as no field is labelled in the output.
 */
#include "tools/assetc/gamedata/SceneFiles.h"

#include "tools/assetc/core/ByteWriter.h"

namespace assetc {

std::string SceneSettingsFile::bytes() const
{
    ByteWriter out;
    for (const int value : header)
        out.int16(value);
    out.uint16(std::ssize(resources));
    // The animation's name goes last, although it is the struct's first member.
    for (const ActorResource& resource : resources)
        out.boolean(resource.flag)
            .int8(resource.type)
            .int8(resource.valueA)
            .int8(resource.valueB)
            .string(resource.animation);
    out.uint16(std::ssize(names));
    // The count above is of records, not of texts: each record adds four.
    for (const auto& record : names)
        for (const std::string& name : record)
            out.string(name);
    out.count(blends.size());
    for (const Blend& blend : blends)
        out.string(blend.image).boolean(blend.additive);
    return out.bytes();
}

std::string soundListFile(const std::vector<std::string>& sounds)
{
    ByteWriter out;
    out.count(sounds.size());
    for (const std::string& sound : sounds)
        out.string(sound);
    return out.bytes();
}

std::string systemVariablesFile(const std::vector<int>& flags)
{
    ByteWriter out;
    out.count(flags.size());
    // Flags 1 and 2 give 0, 1, 1, 2 after the count: position, then flag.
    for (int index = 0; const int flag : flags)
        out.int8(index++).int8(flag);
    return out.bytes();
}

} // namespace assetc
