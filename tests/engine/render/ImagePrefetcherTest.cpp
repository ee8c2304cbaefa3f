/*
 * Checks that a prefetched picture is handed over once, and that a failed prefetch and its load
 * log one line between them.
 */
#include "engine/render/ImagePrefetcher.h"

#include "tests/support/LogCapture.h"
#include "tests/support/stage/AssetStage.h"

namespace {

using namespace engine;
using namespace test;
using testing::HasSubstr;

using Prefetching = AssetStage;

TEST_F(Prefetching, APictureGoesToItsFirstLoadOnly)
{
    writePicture("a.png", {2, 2, kRed});
    ImagePrefetcher::getInstance().start("a.png");
    // Replaced after the prefetch has started, so red must come from the prefetched picture and
    // blue from a new read of the file.
    writePicture("a.png", {2, 2, kBlue});
    EXPECT_THAT(Image::load("a.png").value().at(0, 0), looksLike(kRed));
    EXPECT_THAT(Image::load("a.png").value().at(0, 0), looksLike(kBlue));
}

TEST_F(Prefetching, ABadFileIsReportedOnceByName)
{
    const LogCapture log;
    folder.write("bad.png", "\x89PNG");
    for (const char* file : {"bad.png", "absent.png"}) {
        ImagePrefetcher::getInstance().start(file);
        EXPECT_FALSE(Image::load(file));
    }
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("bad.png"), HasSubstr("absent.png")));
}

} // namespace
