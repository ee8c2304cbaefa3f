/*
 * Makes folders with mkdtemp in the temporary directory and keeps the path of each living one in a
 * process-wide set. leftBehind() lists the folders on disk that have the prefix but are not in
 * that set. One mutex covers both the change on disk and the change to the set, so that a folder
 * being made is not taken for one left behind.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace test {
namespace {

namespace fs = std::filesystem;

// leftBehind() finds folders by this. The test program's own folder begins with "tarnaby." and so
// does not match.
constexpr std::string_view kPrefix = "tarnaby-";

struct Living {
    std::mutex mutex;
    std::set<std::string> paths;
};

// Never destroyed, for a folder may be a static that goes at the program's end.
Living& living()
{
    static auto* folders = new Living;
    return *folders;
}

} // namespace

std::vector<std::string> TempFolder::leftBehind()
{
    std::vector<std::string> left;
    std::error_code ignored;
    Living& folders = living();
    const std::scoped_lock lock(folders.mutex);
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(), ignored)) {
        const std::string path = entry.path();
        if (entry.path().filename().string().starts_with(kPrefix) && !folders.paths.contains(path))
            left.push_back(path);
    }
    return left;
}

TempFolder::TempFolder() : _path(fs::temp_directory_path() / (std::string(kPrefix) + "XXXXXX"))
{
    Living& folders = living();
    const std::scoped_lock lock(folders.mutex);
    // mkdtemp replaces the six X in place, so _path then holds the real name.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot make " + _path);
    folders.paths.insert(_path);
}

TempFolder::~TempFolder()
{
    Living& folders = living();
    const std::scoped_lock lock(folders.mutex);
    std::error_code ignored;
    // Errors are dropped, as a destructor must not throw. The path leaves the set all the same, so
    // a folder that could not be deleted turns up in leftBehind().
    fs::remove_all(_path, ignored);
    folders.paths.erase(_path);
}

std::string TempFolder::write(std::string_view relative, std::string_view content) const
{
    const fs::path file = path(relative);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::read(std::string_view relative) const
{
    std::ostringstream content;
    content << std::ifstream(path(relative), std::ios::binary).rdbuf();
    return content.str();
}

} // namespace test
