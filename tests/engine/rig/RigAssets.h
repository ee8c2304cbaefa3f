/*
 * Sets up an atlas page, an atlas and a skeleton in a temporary folder and makes it the engine's
 * asset root. The two JSON texts are also the good originals that the loader tests damage one
 * phrase at a time, so their wording and spacing are matched exactly. Loading the puppet goes
 * through the asset root, so a RigAssets has to exist first.
 */
#pragma once

#include "engine/io/FileUtils.h"
#include "engine/rig/data/SkeletonData.h"
#include "tests/support/TempFolder.h"
#include "tests/support/stage/GLStage.h"

namespace test {

/// A temporary asset root that holds the skeleton "puppet".
class RigAssets : public TempFolder {
public:
    /// "flag" is 20 units square, red above blue, and stands on its pivot; "leaf" is green, 20 units and centred.
    static constexpr std::string_view kAtlas = R"({"pixelsPerUnit": 2, "pages": ["page.png"], "regions": {
        "flag": {"rect": [0, 0, 40, 40], "pivot": [20, 40]}, "leaf": {"page": 0, "rect": [64, 0, 40, 40]}}})";

    // "flag" and "leaf" are not entries of "attachments" but atlas regions used by name. "curves"
    // has two keys at time 4, so equal times have to be accepted.
    static constexpr std::string_view kSkeleton = R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "scaleX": 2, "scaleY": 2},
                  {"name": "hand", "parent": "arm", "y": 30}],
        "slots": [{"name": "arm", "bone": "arm", "attachment": "flag"},
                  {"name": "glow", "bone": "arm", "attachment": "halo", "color": "#ffffff00", "blend": "additive"},
                  {"name": "hand", "bone": "hand", "attachment": "leaf"},
                  {"name": "hit", "bone": "arm", "attachment": "fist"}],
        "attachments": {"halo": {"region": "leaf", "y": 10}, "fist": {"polygon": [[0, 0], [5, 0], [0, 5]]}},
        "skins": {"winter": {"leaf": {"region": "flag"}}},
        "animations": {
            "slide": {"bones": {"arm": {"x": [[0, 10], [1, 70]]}}},
            "turn": {"bones": {"arm": {"rotation": [[0, 0], [0.5, 90]]}}},
            "shine": {"duration": 1, "slots": {"glow": {"alpha": [[0, 1]]}, "hand": {"color": [[0, "#008000"]]}}},
            "curves": {"bones": {"root": {"x": [[1, 0], [2, 8, "quadIn"], [3, 0, "step"], [4, 8, "cubicOut"], [4, 50]]},
                                 "arm": {"scale": [[0, 1], [4, 3]]}},
                       "slots": {"hand": {"attachment": [[1, "flag"], [2, null]]}}},
            "still": {}}})";

    RigAssets()
    {
        // The colours run on 8 pixels past the flag's 40, so filtering at its edge does not pick
        // up the green of the page.
        engine::Image page(128, 64, kGreen);
        page.paste(engine::Image(48, 20, kRed), 0, 0);
        page.paste(engine::Image(48, 28, kBlue), 0, 20);
        page.savePng(path("page.png"));
        write("EFFECT/puppet.atlas", kAtlas);
        write("EFFECT/puppet.json", kSkeleton);
        // The root is shared by the whole program, so the RigAssets made last decides where files
        // are found.
        engine::FileUtils::setAssetRoot(path());
    }

    static std::shared_ptr<engine::rig::SkeletonData> loadPuppet()
    {
        using namespace engine::rig;
        return SkeletonData::load("EFFECT/puppet.json", *Atlas::load("EFFECT/puppet.atlas"));
    }
};

} // namespace test
