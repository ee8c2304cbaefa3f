/*
 * Builds assets from small sources, runs the asset compiler on them and starts the UI system on
 * the result. The constructor adds the shared sources and sets up the global config and the action
 * and control registries. `define` adds a form, then `load` compiles everything and hands the
 * compiled files to the singletons; `show` does both for one form. Whatever a test adds to
 * `assets` or `controlTexts` therefore has to be there before `load`.
 */
#include "tests/vornCore/ui/UIStage.h"

#include "engine/core/Log.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "tests/support/BinaryFixtures.h"
#include "tools/assetc/animation/ClipFile.h"
#include "vornCore/component/action/ActionCreatorRegistry.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"

namespace test {
namespace {

using engine::Image;

constexpr const char* kActions = R"({
    "popIn": {"start": {"scale": 0.5}, "run": ["scaleTo", 0.2, 1, 1]},
    "popOut": {"run": ["sequence", ["fadeOut", 0.1], "removeOwnPopUp"]},
    "slideIn": {"run": ["moveBy", 0.1, [100, 0]]},
    "slideOut": {"run": ["moveBy", 0.1, [-1000, 0]]},
    "dim": {"run": ["fadeTo", 0.1, 100]},
    "undim": {"run": ["fadeTo", 0.1, 255]},
    "close": {"run": "closeOwnPopUp"},
})";

std::string png(const Image& image)
{
    const auto bytes = image.encodePng();
    return {bytes.begin(), bytes.end()};
}

// Each colour gets an image, a module that covers it, and a frame that puts the module at -50,
// -50, which centres the 100 by 100 square on the origin. `index` moves on in the frame, its last
// use in a pass; any earlier and the module would name the wrong image.
void addTiles(CompiledAssets& assets)
{
    using Clip = assetc::ClipFile;
    Clip clip;
    Clip::Action flashing;
    for (int index = 0; const engine::Color4B color : {kRed, kGreen, kBlue}) {
        const std::string name = "tile" + std::to_string(index);
        assets.source("files/vfs/" + name + ".bin", assetc::imageContainer(png({100, 100, color})));
        clip.images.push_back({name + ".png"});
        clip.modules.push_back({index, {0, 0, 100, 100}});
        flashing.push_back({.frame = {{{index++, -50, -50}}, {-50, -50, 100, 100}}, .duration = 5});
        clip.actions.push_back({flashing.back()});
    }
    // The one-colour actions stay at 0 to 2. The new ones, 3 to 9, are copies of `flashing`, which
    // by now holds all three frames.
    clip.actions.resize(10, flashing);
    assets.source("files/ANIMATION/tiles.actor", clip.bytes())
        .source("scene/test.json", R"({"animations": ["tiles"]})");
}

/// Each digit is a bar, taller for a greater one.
std::string digitFont()
{
    std::string font = "info size=32\ncommon lineHeight=32 base=32 scaleW=100 scaleH=100 pages=1\n"
                       "page id=0 file=\"white.png\"\n";
    // Height and yoffset add up to the base of 32, so all bars stand on one line: 0 is 5 high from
    // 27, 9 is 32 high from 0.
    for (int digit = 0; digit <= 9; ++digit)
        font += engine::format("char id=%d x=0 y=0 width=12 height=%d xoffset=2 yoffset=%d xadvance=16 page=0\n",
                               '0' + digit, 5 + 3 * digit, 27 - 3 * digit);
    return font;
}

} // namespace

UIStage::UIStage()
{
    Image bar(200, 20, kRed);
    bar.paste({100, 20, kGreen}, 100, 0);
    addTiles(assets);
    assets.source("actions/test.json", kActions)
        .source("files/bar.png", png(bar))
        .source("files/white.png", png({100, 100, kWhite}))
        .source("files/ball.png", png({40, 40, kBlue}))
        .source("files/digits.fnt", digitFont())
        .source("files/sounds/tick.mp3", "a sound")
        .source("system-files.json",
                R"({"fonts/default.ttf": "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"})");

    cc::GlobleConfig& config = cc::GlobleConfig::getInstance();
    config.screenSize = kDesignSize;
    config.halfScreenSize = kDesignSize / 2;
    config.useEncryptImage = true;
    cc::ActionCreatorRegistry::getInstance().init();
    cc::registerUIDefaultCreater();
}

void UIStage::define(const std::string& form, const std::string& elements)
{
    assets.source("forms/" + form + ".json", R"({"elements": {)" + elements + "}}");
}

void UIStage::load()
{
    assets.compile();
    // Each pass reads the file as the last one left it, so replacements add up. They must come
    // after the compiler has written the file and before the UI reads it.
    for (const auto& [from, to] : controlTexts)
        assets.overwrite("UI/uicontrol.bin", withText(assets.read("UI/uicontrol.bin"), from, to));
    cc::SceneCommonDataManager::getInstance().initWithFile("Scene/scene.config");
    cc::GameActionLibrary::getInstance().initWithFile("gameaction.bin");
    ui.initUIDataWithFile("UI/uiform.bin");
    ui.initUIControlDataWithFile("UI/uicontrol.bin");
    ui.initUISystem(&scene());
}

cc::UIBase* UIStage::show(const std::string& elements)
{
    define("main", elements);
    load();
    ui.runWithFormByName("main");
    return ui.getFormByName("main");
}

// A layer comes before the layers below it, and `node` itself is not looked at. The opacity is the
// layer's own, without its parents' share.
std::vector<engine::Color4B> UIStage::colorLayersUnder(const engine::Node& node)
{
    std::vector<engine::Color4B> found;
    for (const engine::Node* child : node.getChildren()) {
        if (dynamic_cast<const engine::ColorLayer*>(child))
            found.emplace_back(child->getColor(), child->getOpacity());
        std::ranges::copy(colorLayersUnder(*child), std::back_inserter(found));
    }
    return found;
}

} // namespace test
