/*
 * Packs a small folder with the command-line zip program, unpacks it through ZipTools and judges
 * the result by two signs: which files arrive under the writable path, and whether the archive is
 * still there. The archive should go only when everything has arrived. The fixture builds the
 * source files anew for each test.
 */
#include "platform/util/ZipTools.h"

#include "engine/io/FileUtils.h"
#include "tests/support/SaveFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace engine;
using namespace test;

namespace {

struct ZipToolsTest : testing::Test {
    ZipToolsTest()
    {
        FileUtils::setWritablePath(folder.path("saves"));
        folder.write("source/top.txt", std::string(100'000, 't'));
        folder.write("source/inner/empty", "");
        folder.write("outside.txt", "outside");
    }
    /// Packs with the zip program, unpacks, and answers whether the archive is still there.
    bool survivesUnpacking(
        const std::string& arguments, const std::function<void()>& spoil = [] {})
    {
        EXPECT_EQ(std::system(("cd " + folder.path("source") + " && zip -q ../pack.zip " + arguments).c_str()), 0);
        spoil();
        ZipTools::getInstance().unZip(folder.path("pack.zip"), "out");
        ZipTools::getInstance().wait();
        return exists("pack.zip");
    }
    bool exists(const char* path) const { return FileUtils::getInstance().isFileExist(folder.path(path)); }

    SaveFolder folder;
};

TEST_F(ZipToolsTest, UnpacksEverythingAndThenRemovesTheArchive)
{
    // With -D the archive holds no entries for folders, so inner has to be made from the name of
    // its file alone.
    EXPECT_FALSE(survivesUnpacking("-r -D ."));
    EXPECT_EQ(folder.read("saves/out/top.txt"), folder.read("source/top.txt"));
    EXPECT_TRUE(exists("saves/out/inner/empty"));
}

TEST_F(ZipToolsTest, RefusesANameThatLeavesTheFolder)
{
    EXPECT_TRUE(survivesUnpacking("top.txt ../outside.txt"));
    // Seen from saves/out, the name ../outside.txt would land here.
    EXPECT_FALSE(exists("saves/outside.txt"));
    EXPECT_FALSE(exists("saves/out/top.txt"));
}

TEST_F(ZipToolsTest, KeepsTheArchiveWhenAFileIsDamagedOrCannotBeWritten)
{
    // With -0 the bytes are stored uncompressed, so byte 5000 lies among the 100,000 letters and
    // the damage shows only in the checksum.
    EXPECT_TRUE(survivesUnpacking("-0 top.txt",
                                  [&] { folder.write("pack.zip", folder.read("pack.zip").replace(5000, 1, "?")); }));
    EXPECT_FALSE(exists("saves/out/top.txt"));

    FileUtils::getInstance().removeFile(folder.path("pack.zip"));
    // This makes a folder named top.txt, just where the file should be written.
    folder.write("saves/out/top.txt/in the way", "");
    EXPECT_TRUE(survivesUnpacking("-r ."));
}

} // namespace
