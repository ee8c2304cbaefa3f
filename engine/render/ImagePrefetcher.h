#pragma once

#include "engine/render/Image.h"

#include <future>
#include <map>

namespace engine {

/// Decodes pictures on other threads, ahead of the `Image::load` that will ask for them. It changes no outcome: a file
/// that is missing or malformed is found out and reported by that load. A picture that a game started and did not take
/// waits for the next game's load of the same file, which it gives the same pixels.
class ImagePrefetcher {
public:
    static ImagePrefetcher& getInstance();

    void start(const std::string& path);
    /// Waits for the picture and hands it over. Nothing when it was not started, or could not be decoded.
    std::optional<Image> take(const std::string& path);
    /// Waits for every picture that nothing has taken, and drops it: for a host that starts over.
    void clear() { _pending.clear(); }

private:
    std::map<std::string, std::future<std::optional<Image>>> _pending;
};

} // namespace engine
