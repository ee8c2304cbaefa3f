#pragma once

#include "engine/io/FileUtils.h"
#include "engine/text/Label.h"
#include "tests/support/SaveFolder.h"
#include "tests/support/stage/GLStage.h"

namespace test {

/// A GLStage whose assets and saves lie in a fresh folder, which holds only the system font.
class AssetStage : public GLStage {
public:
    AssetStage()
    {
        engine::FileUtils::setAssetRoot(folder.path());
        engine::FileUtils::setWritablePath(folder.path());
        folder.write(engine::Label::kSystemFontFile, engine::FileUtils::getInstance().getStringFromFile(
                                                         "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"));
    }

    void writePicture(const std::string& name, const engine::Image& image) { image.savePng(folder.path(name)); }

    SaveFolder folder;
};

/// Red and green above, blue and white below.
inline engine::Image quartered(int side)
{
    const int half = side / 2;
    engine::Image image(side, side, kWhite);
    image.paste({half, half, kRed}, 0, 0);
    image.paste({half, half, kGreen}, half, 0);
    image.paste({half, half, kBlue}, 0, half);
    return image;
}

} // namespace test
