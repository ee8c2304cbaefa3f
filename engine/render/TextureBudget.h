#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// Limits the memory of the textures that can be read from their files again. When one more would exceed the limit,
/// those that have gone unused the longest give up their pixels. What the screen is showing is never unloaded, so the
/// limit yields to a frame that needs more. The limit stays for the process; nothing in the game changes it.
class TextureBudget {
public:
    /// Enough for the map and a level together, so that going back and forth seldom reads anything again.
    static constexpr size_t kDefaultBytes = size_t(144) << 20;

    static TextureBudget& getInstance();

    void setLimit(size_t bytes) { _limit = bytes; }
    void beginFrame() { ++_frame; }
    /// Notes that `texture` needs that much now, and makes room for it. `unload` is called only while it lives.
    void use(Ref& texture, size_t bytes, std::function<void()> unload);

private:
    struct Entry {
        WeakPtr<Ref> texture;
        size_t bytes;
        uint64_t lastFrame;
        std::function<void()> unload;
    };

    void unloadExcess();

    size_t _limit = kDefaultBytes;
    uint64_t _frame = 0;
    std::vector<Entry> _loaded; ///< the longest unused first
};

} // namespace engine
