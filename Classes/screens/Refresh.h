#pragma once

/// The names of the refresh callbacks through which the game's forms talk to each other.
namespace vorn::refresh {

inline constexpr const char* kReplayGame = "Refresh_replayGame";
/// The gift before a level has been tapped, and has then finished opening.
inline constexpr const char* kOpenGift = "Refresh_closeFullPreProp";
inline constexpr const char* kShowBeginButton = "Refresh_showBeginBtnInStandby";
/// The continue's video has paid out.
inline constexpr const char* kReviveVideoPaid = "Refresh_judgeReviveVideoIsSuccess";
/// That video has closed. One of the next two follows.
inline constexpr const char* kCloseMore5 = "Refresh_closeMore5";
inline constexpr const char* kRevive = "Refresh_closeReviveVideoToRevive";
inline constexpr const char* kReviveVideoFailed = "Refresh_popRetryWhenVideoFailed";

} // namespace vorn::refresh
