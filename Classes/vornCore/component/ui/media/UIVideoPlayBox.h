#pragma once

#include "engine/widget/VideoPlayer.h"
#include "vornCore/component/ui/UIBase.h"

namespace cc {

/// Plays a video from the moment it is built, and runs an action when that first reaches its end.
class UIVideoPlayBox : public CreateSimpleT<UIVideoPlayBox, UIBase> {
public:
    using SourceType = engine::VideoPlayer::SourceType;

    UIVideoPlayBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// `done` is called at the end, unless the box loops or another video takes over.
    void playVideo(SourceType type, const std::string& source, std::function<void()> done);
    engine::VideoPlayer* getPlayer() const { return _player; }

private:
    void onCompleted();

    engine::RefPtr<engine::VideoPlayer> _player;
    bool _looping = false;
    int _finishAction = kNoAction;
    std::function<void()> _done;
};

} // namespace cc
