#pragma once

#include "engine/java/TableBackend.h"

#include <thread>

namespace host {

/// The desktop's stand-in for the app's Java part. It shows no ad, grants every rewarded video, and asks before
/// quitting. Tests script it with `define` and record it with `onCall`.
class DesktopJava : public engine::java::TableBackend {
public:
    DesktopJava();

    /// Waits until the results of the last video have been posted, so that a scripted run repeats exactly.
    void waitForCallbacks();

private:
    void playRewardedVideo(int id);

    /// Results come from another thread, as they do on a device.
    std::jthread _adThread;
};

} // namespace host
