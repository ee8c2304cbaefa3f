/*
 * Keeps a list of weak pointers to video boxes, each with a mark that links a pause to its resume.
 */
#include "vornCore/component/ui/media/UIVideoPlayBoxCache.h"

#include "vornCore/component/ui/media/UIVideoPlayBox.h"

namespace cc {

void UIVideoPlayBoxCache::add(UIVideoPlayBox* box)
{
    // Prevents a second entry for the same box, and sweeps out those whose box is gone.
    remove(box);
    _entries.push_back({box});
}

void UIVideoPlayBoxCache::remove(UIVideoPlayBox* box)
{
    std::erase_if(_entries, [box](const Entry& entry) { return !entry.box || entry.box == box; });
}

void UIVideoPlayBoxCache::pauseAllVideoBoxPlayingStatus()
{
    for (auto& [box, paused] : _entries) {
        paused = true;
        if (box)
            box->getPlayer()->pausePlayback();
    }
}

void UIVideoPlayBoxCache::resumeAllVideoBoxStatus()
{
    // The exchange clears the mark, so a second resume without a new pause does nothing.
    for (auto& [box, paused] : _entries)
        if (std::exchange(paused, false) && box)
            box->getPlayer()->resumePlayback();
}

} // namespace cc
