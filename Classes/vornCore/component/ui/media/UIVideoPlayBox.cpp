/*
 * Wraps a video player in a box and handles the end of each video. The constructor sets up the
 * player, starts the source from the control values and enters the box in the cache that pauses
 * and resumes videos together. Each completion goes through onCompleted, which either loops or
 * stops and reports.
 */
#include "vornCore/component/ui/media/UIVideoPlayBox.h"

#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/ui/media/UIVideoPlayBoxCache.h"

namespace cc {
namespace {

using engine::VideoPlayer;

enum Value { kSourceType, kSource, kLooping, kEnterAction, kOutAction, kFinishAction };

} // namespace

UIVideoPlayBox::UIVideoPlayBox(const std::string& form, const std::string& element, const UISourceControlData& data)
    : _player(VideoPlayer::create())
{
    const ControlValues values(data);
    initFromLayout(form, element);
    setActionIds(values.integer(kEnterAction), values.integer(kOutAction));
    _looping = values.flag(kLooping);
    _finishAction = values.integer(kFinishAction);

    _player->setContentSize(getContentSize());
    _player->addEventListener(engine::guarded(this, [this](VideoPlayer*, VideoPlayer::State state) {
        if (state == VideoPlayer::State::Completed)
            onCompleted();
    }));
    addChild(_player);
    playVideo(SourceType(values.integer(kSourceType)), values.string(kSource), {});
    UIVideoPlayBoxCache::getInstance().add(this);
}

void UIVideoPlayBox::playVideo(SourceType type, const std::string& source, std::function<void()> done)
{
    // Replaces the callback of the video before, which is then never called.
    _done = std::move(done);
    _player->setSource(type, source);
    _player->play();
}

void UIVideoPlayBox::onCompleted()
{
    // The exchange leaves kNoAction behind, so a looping box does not run its action again on the
    // next round.
    GameActionLibrary::getInstance().runActionByNode(this, std::exchange(_finishAction, kNoAction));
    if (_looping)
        return _player->play();
    _player->stop(); // first, since `done` may start the next video
    // The member is emptied before the call. If `done` calls playVideo with a new callback, that
    // one is kept and not cleared afterwards.
    if (const auto done = std::exchange(_done, {}))
        done();
}

} // namespace cc
