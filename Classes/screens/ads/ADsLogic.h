#pragma once

/// Turns the results of the video that buys a continue into refresh calls (screens/Refresh.h).
class ADsLogic {
public:
    static constexpr int kReviveVideoId = 2;
    static constexpr const char* kReviveVideoName = "freevideo";

    /// Installs the client SDK's ad callbacks.
    static void init();
};
