/*
 * Builds file paths by putting a name into one of the configured patterns. Each getter passes its
 * own pattern to `withName`, so a changed pattern takes effect at the next call.
 */
#include "vornCore/component/base/GlobleConfig.h"

#include <string_view>

namespace cc {
namespace {

// Works on a copy, so the stored pattern stays intact. "Scene/%s.sc" with "town" gives
// "Scene/town.sc". Only the first placeholder is replaced, a pattern without one comes back
// unchanged, and percent signs in the name stay as they are.
std::string withName(std::string format, const std::string& name)
{
    constexpr std::string_view kPlaceholder = "%s";
    if (const size_t at = format.find(kPlaceholder); at != format.npos)
        format.replace(at, kPlaceholder.size(), name);
    return format;
}

} // namespace

std::string GlobleConfig::getAnimationImagePath(const std::string& name) const
{
    return withName(animationImagePathFormat, name);
}

std::string GlobleConfig::getAnimationDataPath(const std::string& name) const
{
    return withName(animationDataPathFormat, name);
}

std::string GlobleConfig::getRigAnimationDataPath(const std::string& name) const
{
    return withName(rigAnimationDataPathFormat, name);
}

std::string GlobleConfig::getSceneDataPath(const std::string& name) const
{
    return withName(sceneDataPathFormat, name);
}

std::string GlobleConfig::getRigJsonPath(const std::string& name) const
{
    return withName(rigJsonPathFormat, name);
}

std::string GlobleConfig::getRigAtlasPath(const std::string& name) const
{
    return withName(rigAtlasPathFormat, name);
}

} // namespace cc
