#pragma once

#include "tools/assetc/animation/Box.h"

#include <array>
#include <map>
#include <optional>

namespace assetc {

/// The content of "ANIMATION/<name>.actor". Lengths are pixels and y grows downwards. Equal frames, tints and boxes are
/// stored once.
struct ClipFile {
    struct Image {
        std::string name;                    ///< Such as "star.png", whose container is "vfs/star.bin".
        std::vector<std::string> alternates; ///< Without an extension.
    };

    struct Module {
        int image = 0;
        Box rect;
    };

    /// Turns and scales a module about its centre, and colours it.
    struct Tint {
        int angle = 0; ///< Degrees, clockwise.
        int scaleXPercent = 100;
        int scaleYPercent = 100;
        std::uint32_t argb = 0xffffffff;
        auto operator<=>(const Tint&) const = default;
    };

    struct PlacedModule {
        int module = 0;
        int x = 0, y = 0;  ///< Its top left corner.
        int transform = 0; ///< 0 to 7: quarter turns and mirroring.
        std::optional<Tint> tint;
        auto operator<=>(const PlacedModule&) const = default;
    };

    struct Frame {
        std::vector<PlacedModule> modules; ///< Back to front.
        Box collisionBox;
        Box attackBox;
        auto operator<=>(const Frame&) const = default;
    };

    struct Step {
        Frame frame;
        int duration = 1; ///< In game frames.
        int sound = -1;   ///< A position in the sound list.
        std::array<int, 4> baseValues{};
        std::map<int, int> customValues;
        std::map<int, Box> zones;
    };

    using Action = std::vector<Step>;

    /// Throws SourceError when a table outgrows the format.
    std::string bytes() const;

    std::vector<Image> images;
    std::vector<Module> modules;
    std::vector<Action> actions;
};

enum class ContainerMode {
    BarePng = 0,  ///< A PNG file less its signature and its end chunk.
    WholeFile = 1 ///< Any image file as it is.
};

/// The container in which the clip player expects an image file.
std::string imageContainer(std::string_view imageFile, ContainerMode mode = ContainerMode::BarePng);

} // namespace assetc
