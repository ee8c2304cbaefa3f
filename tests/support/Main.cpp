// The main of every test program: each case starts from a fresh process state, whatever ran before it. The program
// runs in a temporary folder of its own, and fails when a case leaves one of its temporary folders behind there.
#include "tests/support/FreshState.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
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

std::string makeOwnTemporaryFolder()
{
    std::string folder = fs::temp_directory_path() / "tarnaby.tests-XXXXXX";
    if (!mkdtemp(folder.data()) || setenv("TMPDIR", folder.c_str(), 1) != 0)
        throw std::runtime_error("cannot make " + folder);
    return folder;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const std::string temporary = makeOwnTemporaryFolder();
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
