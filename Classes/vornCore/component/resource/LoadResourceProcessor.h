#pragma once

#include <functional>

/// Preloads all that the ResourceManager lists. The loading takes copies of the callbacks, so the processor may be a
/// local that goes away after `start`; guard callbacks whose owner might not last.
class LoadResourceProcessor {
public:
    void start() const;

    /// After each file, with a percentage that never reaches 100.
    std::function<void(float)> onProgress;
    std::function<void()> onCompleted;
};
