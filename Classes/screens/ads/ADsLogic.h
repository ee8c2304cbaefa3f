#pragma once

namespace cc {
class UIBase;
}

/// Turns the results of the video that buys a continue into refresh calls (screens/Refresh.h).
class ADsLogic {
public:
    static constexpr int kReviveVideoId = 2;
    static constexpr const char* kReviveVideoName = "freevideo";

    /// Installs the client SDK's ad callbacks.
    static void init();
    /// The ordinary banner, along the bottom of the screen.
    static void showBanner();
    /// Lays the cross-promotion banner along the bottom of the screen, as high as the element.
    static void showSaffrelBannerAd(cc::UIBase* element);
};
