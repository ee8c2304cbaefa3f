/*
 * Writes a small, fully known set of animation files and loads the managers that resolve them, so
 * that tests can address animations and actions by enum. The constructor writes files first and
 * initialises the managers afterwards, because those read what was just written. Positions,
 * colours and durations are chosen so that a test can read the current step or orientation from a
 * sprite position or a pixel.
 */
#pragma once

#include "tests/engine/rig/RigAssets.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tools/assetc/animation/ClipFile.h"
#include "tools/assetc/animation/RigExtras.h"
#include "tools/assetc/gamedata/SceneFiles.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"
#include "vornCore/component/sound/SoundManager.h"

namespace test {

/// Two clips and two skeletons, with the scene settings and the sound list loaded.
class AnimationAssets : public RigAssets {
public:
    // The values are indices into the resources list of scene.config, so both must keep the same
    // order; kOtherPuppet is "twin".
    enum AniID { kFlip, kOtherClip, kPuppet, kOtherPuppet };
    // Follows the order of the actions in flip.actor; other.actor has a single action, the tinted
    // frame.
    enum ClipAction { kWalk, kOrientations, kTinted };
    // Follows the order of the actions in the extras, which is what an action ID indexes, not the
    // order inside the skeleton file.
    enum PuppetAction { kSlide, kTurn, kStill };

    AnimationAssets()
    {
        writeClips();
        writeSkeletons();
        write("scene.config", assetc::SceneSettingsFile{.resources = {{"flip"}, {"other"}, {"puppet"}, {"twin"}},
                                                        .blends = {{"glow.png"}}}
                                  .bytes());
        write("music.bin", assetc::soundListFile({"step.mp3"}));
        write("sounds/step.mp3", "a sound");
        cc::SceneCommonDataManager::getInstance().initWithFile("scene.config");
        cc::SoundManager::getInstance().initWithFile("music.bin");
        // The images are written as .bin containers rather than plain PNG files, so loading has to
        // go through the container reader.
        cc::GlobleConfig::getInstance().useEncryptImage = true;
    }

    size_t soundsPlayed() const { return _audio.sounds.size(); }

private:
    void writeImage(const std::string& name, const engine::Image& image) const
    {
        const auto png = image.encodePng();
        write("vfs/" + name + ".bin", assetc::imageContainer(std::string(png.begin(), png.end())));
    }

    void writeClips() const
    {
        engine::Image card(40, 60, kBlue); // with a red top left corner
        card.paste(engine::Image(20, 20, kRed), 0, 0);
        writeImage("card", card);
        writeImage("white", engine::Image(40, 60, kWhite));
        writeImage("glow", engine::Image(40, 60, kGreen));

        using Clip = assetc::ClipFile;
        // One card per orientation code, 80 units apart, which leaves room for a card turned to 60
        // units wide.
        Clip::Frame orientations;
        for (int code = 0; code < 8; ++code)
            orientations.modules.push_back({0, 10 + code * 80, 0, code});
        const Clip::Frame tinted{{{0, 0, 0, 0, Clip::Tint{90, 200, 100, 0x80ffffff}}, {1, 0, 0}}};
        // Each step places its first sprite at 100 times its index, so x / 100 tells which step is
        // showing. Step 0 lasts two calls and has a second sprite; step 1 has duration 0 and
        // carries a sound and custom value 3 = 33.
        const Clip::Action walk{{.frame = {{{0, 0}, {0, 50}}, {0, 10, 40, 50}, {120, 0, 10, 10}}, .duration = 2},
                                {.frame = {{{0, 100}}}, .duration = 0, .sound = 0, .customValues = {{3, 33}}},
                                {.frame = {{{0, 200}}}}};
        Clip clip{.images = {{"card.png", {"white"}}, {"glow.png"}},
                  .modules = {{0, {0, 0, 40, 60}}, {1, {0, 0, 40, 60}}},
                  .actions = {walk, {{orientations}}, {{tinted}}}};
        write("ANIMATION/flip.actor", clip.bytes());
        clip.actions = {{{tinted}}};
        write("ANIMATION/other.actor", clip.bytes());
    }

    void writeSkeletons() const
    {
        const assetc::RigExtras extras{.sounds = {{"slide", {{0.51, 0}}}},
                                       .actions = {{"slide", {0, 0, 30, 40}}, {"turn"}, {"still"}}};
        write("EFFECT/twin.json", kSkeleton);
        write("EFFECT/twin.atlas", kAtlas);
        // flip gets extras as well, although it is a clip, so that a test can check which kind of
        // file wins.
        for (const std::string name : {"puppet", "twin", "flip"})
            write("ANIMATION/" + name + ".sp", extras.bytes());
    }

    // Member initialisers run before the constructor body, so the recording device is installed
    // before SoundManager loads its list.
    RecordingAudioDevice& _audio = RecordingAudioDevice::install();
};

} // namespace test
