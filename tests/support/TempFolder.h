#pragma once

#include <string>
#include <string_view>

namespace test {

/// A fresh folder that is deleted with this object.
class TempFolder {
public:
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
