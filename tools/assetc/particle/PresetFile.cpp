/*
 * Compiles a JSON list of preset groups into a compact binary file. The compile step reads the
 * whole source into memory, checking each number's range on the way, and the writer then stores
 * the groups in the source's order.
 */
#include "tools/assetc/particle/PresetFile.h"

#include "tools/assetc/core/ByteWriter.h"
#include "tools/assetc/core/Step.h"

#include <algorithm>
#include <span>

namespace assetc {

std::string writePresetFile(const std::vector<std::vector<ParticlePreset>>& groups)
{
    ByteWriter out;
    out.count(0); // blocks that the reader skips
    out.count(groups.size());
    for (const auto& group : groups) {
        out.count(group.size());
        for (const ParticlePreset& preset : group) {
            // The name sits between the first value and the other 16, so values of 7, 1, 2 and so
            // on with the name "a" are stored as 7, "a", 1, 2.
            out.int16(preset.values.front()).string(preset.name);
            for (const int value : std::span(preset.values).subspan(1))
                out.int16(value);
        }
    }
    return out.bytes();
}

void compileParticlePresets(Step& step)
{
    std::vector<std::vector<ParticlePreset>> groups;
    for (const Json& source : step.json(step.source()).items()) {
        auto& group = groups.emplace_back();
        for (const auto& [name, values] : source.members()) {
            auto& preset = group.emplace_back(ParticlePreset{name});
            // The limits match the writer's 16-bit fields, so no value is cut short there.
            std::ranges::transform(values.items(preset.values.size()), preset.values.begin(),
                                   [](const Json& value) { return value.integer(INT16_MIN, INT16_MAX); });
        }
    }
    step.write("Scene/flyer.bin", writePresetFile(groups));
}

} // namespace assetc
