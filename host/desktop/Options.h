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
    /// Where progress is kept without --save-dir: the user's data folder, or nowhere for a host that keeps nothing.
    enum class SaveDefault { UserData, Nowhere };

    /// Fills in the default folders. Throws std::runtime_error with a line for the user. --help and --version stand
    /// alone.
    static Options parse(std::span<const std::string_view> arguments, SaveDefault saveDefault = SaveDefault::UserData);
    /// A request such as --help stands alone: throws std::runtime_error, as parse does, when there are other arguments.
    static void requireAlone(std::string_view request, std::span<const std::string_view> arguments);
    static const char* usage();

    engine::Size getWindowSize() const { return size.value_or(engine::Size(720, 1280)); }

    Request request = Request::Play;
    /// Set when the user chose one.
    std::optional<engine::Size> size;
    std::string assetFolder;
    /// Empty for none: nothing is kept.
    std::string saveFolder;
    /// Empty for no reports.
    std::string reportUrl;
};

} // namespace host
