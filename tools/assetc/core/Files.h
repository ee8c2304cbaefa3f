#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

std::optional<std::string> readFile(const std::string& path);
/// Makes the file's folders too. Throws std::runtime_error when it cannot.
void writeFile(const std::string& path, std::string_view bytes);
/// Every file below `folder`, relative to it and sorted.
std::vector<std::string> listFiles(const std::string& folder);
/// The name without folders and extensions: "pop" for "sounds/pop.sound.json".
std::string stemOf(std::string_view path);
/// The folders with their last slash: "sounds/" for "sounds/pop.json".
std::string folderOf(std::string_view path);

} // namespace assetc
