// The main of every test program: each case starts from a fresh process state, whatever ran before it. The program
// runs in a temporary folder of its own, and fails when a case leaves one of its temporary folders behind there.
#include "tests/support/FreshState.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

class Freshener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override
    {
        restore();
        _last = std::string(test.test_suite_name()) + "." + test.name();
    }

    /// Puts back what the last case left, as the next one would, and tells of the folders that it left behind.
    void restore()
    {
        test::FreshState::restore();
        for (const std::string& folder : test::TempFolder::leftBehind()) {
            std::printf("%s left %s behind\n", _last.c_str(), folder.c_str());
            std::error_code ignored;
            fs::remove_all(folder, ignored);
            _leftBehind = true;
        }
    }

    bool leftBehind() const { return _leftBehind; }

private:
    std::string _last = "the start";
    bool _leftBehind = false;
};

/// In TMPDIR, or in /tmp when that is not set or empty, as mktemp makes its folders. The folder is absolute, as the
/// paths are that the engine makes of it and that the cases compare with it.
std::string makeOwnTemporaryFolder()
{
    const char* given = std::getenv("TMPDIR");
    std::error_code error;
    const fs::path base = given && *given ? fs::absolute(given, error) : fs::path("/tmp");
    std::string folder = base / "tarnaby.tests-XXXXXX";
    if (error || !mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a temporary folder in " + base.string() +
                                 (given && *given ? " (TMPDIR)" : "") + ": " +
                                 (error ? error.message() : std::strerror(errno)));
    if (setenv("TMPDIR", folder.c_str(), 1) != 0)
        throw std::runtime_error("cannot set TMPDIR to " + folder);
    return folder;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    std::string temporary;
    try {
        temporary = makeOwnTemporaryFolder();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    auto* freshener = new Freshener;
    testing::UnitTest::GetInstance()->listeners().Append(freshener);
    int result = RUN_ALL_TESTS();
    freshener->restore();
    if (freshener->leftBehind())
        result = EXIT_FAILURE;
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
    return result;
}
