#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "tarnaby-XXXXXX")
{
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::write(std::string_view relative, std::string_view content) const
{
    const std::filesystem::path file = path(relative);
    std::filesystem::create_directories(file.parent_path());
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
