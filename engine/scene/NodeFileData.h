#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What a node file says, before any node is made of it; docs/node-files.md has the format.
struct NodeFileData {
    enum Channel { kX, kY, kScale, kRotation, kOpacity, kChannelCount };

    struct Element {
        std::string name;
        /// Its full path, beside the file. Empty when there is none, or when it would leave the file's folder.
        std::string image;
        /// Nothing for the image's.
        std::optional<float> width, height;
        std::optional<std::string> custom;
        /// Where each channel stands without keys, and its keys by time.
        std::array<float, kChannelCount> initial{};
        std::array<std::map<float, float>, kChannelCount> keys;
        /// Those nested too deep are left out.
        std::vector<Element> children;
    };

    float duration = 0;
    /// The file's outermost element.
    Element root;

    /// Nothing, with a log line that names it, when the file is missing or malformed.
    static std::optional<NodeFileData> read(const std::string& path);
};

} // namespace engine
