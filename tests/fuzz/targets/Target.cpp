/*
 * Gathers the targets of the sibling files into one table and finds them by name. Each row joins a
 * hyphenated name, the form of the input and the function to run. The table is static, so the span
 * from targets and the pointer from findTarget stay valid for the whole run. A new target needs
 * both a declaration and a row here.
 */
#include "tests/fuzz/targets/Target.h"

#include <algorithm>

namespace fuzz {

// DataTargets.cpp
bool gameData(Input);
// These declarations must agree with the definitions in namespace and parameter type. The compiler
// cannot compare them across files, so a differing parameter shows up only when linking.
bool systemVariables(Input);
bool soundList(Input);
bool sceneSettings(Input);
bool presets(Input);
bool languages(Input);
bool protectedFile(Input);
bool aiData(Input);
bool resourceConfig(Input);
// SceneTargets.cpp
bool clip(Input);
bool imageContainer(Input);
bool skeletonExtras(Input);
bool actions(Input);
bool particles(Input);
bool sceneFile(Input);
bool mapData(Input);
// UITargets.cpp
bool forms(Input);
bool guides(Input);
bool markup(Input);
// EngineTargets.cpp
bool skeleton(Input);
bool sheet(Input);
bool bitmapFont(Input);
bool propertyList(Input);
bool tmxMap(Input);
bool nodeFile(Input);
bool zip(Input);
// GameTargets.cpp
bool levels(Input);
bool serverReply(Input);
bool jsonConverter(Input);
bool savedText(Input);

std::span<const Target> targets()
{
    using enum Target::Form;
    // A campaign starts them in this order, so the slow ones come first.
    static constexpr Target kTargets[] = {
        {"levels", Text, levels},
        {"forms", Binary, forms},
        {"particles", Binary, particles},
        {"markup", Text, markup},
        {"guides", Binary, guides},
        {"actions", Binary, actions},
        {"skeleton", Text, skeleton},
        {"skeleton-extras", Binary, skeletonExtras},
        {"clip", Binary, clip},
        {"property-list", Text, propertyList},
        {"tmx-map", Text, tmxMap},
        {"node-file", Text, nodeFile},
        {"bitmap-font", Text, bitmapFont},
        {"sheet", Text, sheet},
        {"map-data", Binary, mapData},
        {"scene-file", Binary, sceneFile},
        {"game-data", Binary, gameData},
        {"image-container", Binary, imageContainer},
        {"protected-file", Binary, protectedFile},
        {"server-reply", Text, serverReply},
        {"json-converter", Text, jsonConverter},
        {"saved-text", Text, savedText},
        {"zip", Binary, zip},
        {"languages", Binary, languages},
        {"ai-data", Binary, aiData},
        {"resource-config", Text, resourceConfig},
        {"scene-settings", Binary, sceneSettings},
        {"presets", Binary, presets},
        {"sound-list", Binary, soundList},
        {"system-variables", Binary, systemVariables},
    };
    return kTargets;
}

const Target* findTarget(std::string_view name)
{
    // The match is exact, so "tmx-map" is found and "tmxMap" is not. The two calls of targets give
    // separate spans over the same array, which is why their iterators may be compared and outlive
    // the spans.
    const auto found = std::ranges::find(targets(), name, &Target::name);
    return found == targets().end() ? nullptr : &*found;
}

} // namespace fuzz
