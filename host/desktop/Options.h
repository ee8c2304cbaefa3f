#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace host {

/// The command line.
struct Options {
    enum class Request { Play, Help, Version };

    /// Fills in the default folders. Throws std::runtime_error with a line for the user.
    static Options parse(std::span<const std::string_view> arguments);
    static const char* usage();

    engine::Size getFrameSize() const { return size.value_or(engine::Size(720, 1280)); }

    Request request = Request::Play;
    /// Set when the user chose one.
    std::optional<engine::Size> size;
    std::string assetFolder;
    std::string saveFolder;
    /// Empty for no reports.
    std::string reportUrl;
};

} // namespace host
