/*
 * Checks that a file with a ".meta" twin is read through that descriptor, which joins and unmasks
 * other files. The fixture points the asset root at a temporary folder, installs the reading layer
 * and writes two parts, so ordinary reads by path go through the layer. Bad descriptors must yield
 * empty data and a log line.
 */
#include "vornCore/component/data/FileEncryptManager.h"

#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "vornCore/component/data/InputStream.h"

#include <gtest/gtest.h>

using engine::FileUtils;
using test::bytes;

namespace {

struct ProtectedFiles : testing::Test {
    ProtectedFiles()
    {
        FileUtils::setAssetRoot(folder.path());
        cc::FileEncryptManager::active();
        folder.write("a", "HELLO");
        folder.write("b", " world");
    }
    std::string read(const std::string& path) { return FileUtils::getInstance().getStringFromFile(path); }

    test::TempFolder folder;
    test::LogCapture log;
    /// Key 0x20 over four bytes; parts "a" and "b".
    const std::string descriptor = bytes("7720 04 0001 00 20 'A' 0001 00 20 'B'");
};

TEST_F(ProtectedFiles, ATwinWinsOverThePlainFileForEveryReader)
{
    FileUtils* layer = &FileUtils::getInstance();
    cc::FileEncryptManager::active();
    EXPECT_EQ(&FileUtils::getInstance(), layer);

    folder.write("p", "plain");
    EXPECT_EQ(read("p"), "plain");
    folder.write("p.meta", descriptor);
    // The key turns the first four bytes, "HELL", into "hell". The fifth is past the masked length
    // and stays "O", then "b" follows unchanged.
    EXPECT_EQ(read("p"), "hellO world");
    EXPECT_EQ(cc::InputStream("p").ReadUInt8(), 'h');

    // The part "p" is read through its own twin, so descriptors nest. The missing part adds
    // nothing and is not logged.
    folder.write("q.meta", bytes("0020 ff 0001 0000 'p' 0001 0000 '?'")); // a protected part, and a missing one
    EXPECT_EQ(read("q"), "hellO world");
    EXPECT_TRUE(log.lines.empty());

    // Without the layer the twin is ignored and the plain content shows again.
    FileUtils::setDelegate(nullptr);
    cc::FileEncryptManager::active();
    EXPECT_EQ(read("p"), "plain") << "a later call does nothing";
}

TEST_F(ProtectedFiles, ABadDescriptorGivesNothing)
{
    // Six masked bytes are asked of the five in "a". A descriptor that names itself would never
    // finish expanding, so it is refused.
    for (const char* bad : {"0020 06 0001 0000 'a' 0001 0000 'b'", // masks more than "a" holds
                            "0020 00 0001 0000 'a' 0001 0000 'p'", // names itself
                            "0020 00 0001 0000 'p' 0001 0000 'p'"}) {
        folder.write("p.meta", bytes(bad));
        EXPECT_EQ(read("p"), "") << bad;
    }
    EXPECT_EQ(log.count("p.meta"), 3);
    test::expectTruncationsRejected(
        descriptor, [](const std::string& path) { return !cc::FileEncryptManager::getUnencryptData(path).empty(); });
}

} // namespace
