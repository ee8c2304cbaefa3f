/*
 * Lists the textures that have a file in order of last use, and unloads from the front while their
 * sum exceeds the limit.
 */
#include "engine/render/TextureBudget.h"

namespace engine {

TextureBudget& TextureBudget::getInstance()
{
    static auto* instance = new TextureBudget;
    return *instance;
}

void TextureBudget::use(Ref& texture, size_t bytes, std::function<void()> unload)
{
    // Removing the old entry and adding a new one at the back keeps the order. Entries of dead
    // textures go too, before an unload could reach them.
    std::erase_if(_loaded, [&](const Entry& entry) { return !entry.texture || entry.texture.get() == &texture; });
    _loaded.push_back({&texture, bytes, _frame, std::move(unload)});
    unloadExcess();
}

void TextureBudget::unloadExcess()
{
    size_t total = 0;
    for (const Entry& entry : _loaded)
        total += entry.bytes;

    // What the last frame drew, this one may have yet to draw.
    while (total > _limit && _loaded.front().lastFrame + 1 < _frame) {
        total -= _loaded.front().bytes;
        _loaded.front().unload();
        _loaded.erase(_loaded.begin());
    }
}

} // namespace engine
