#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A fresh folder that is deleted with this object.
class TempFolder {
public:
    /// The folders of this kind in the temporary folder that no TempFolder holds: what the tests have left behind.
    static std::vector<std::string> leftBehind();

    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return _path; }
    std::string path(std::string_view relative) const { return (_path + "/").append(relative); }

    /// Writes a file, making its folders, and returns its full path.
    std::string write(std::string_view relative, std::string_view content) const;
    /// The content of a file; empty when there is none.
    std::string read(std::string_view relative) const;

private:
    std::string _path;
};

} // namespace test
