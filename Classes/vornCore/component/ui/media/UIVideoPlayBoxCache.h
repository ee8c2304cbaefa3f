#pragma once

#include "engine/core/Ref.h"
#include "vornCore/component/base/SingletonT.h"

#include <vector>

namespace cc {

class UIVideoPlayBox;

/// Pauses and resumes all video boxes at once. A box drops out when it is destroyed.
class UIVideoPlayBoxCache : public SingletonT<UIVideoPlayBoxCache> {
public:
    void add(UIVideoPlayBox* box);
    void remove(UIVideoPlayBox* box);
    void clear() { _entries.clear(); }

    void pauseAllVideoBoxPlayingStatus();
    /// Only those that were here for the pause.
    void resumeAllVideoBoxStatus();

private:
    struct Entry {
        engine::WeakPtr<UIVideoPlayBox> box;
        bool paused = false;
    };

    std::vector<Entry> _entries;
};

} // namespace cc
