#pragma once

/// How long the plans last. The colour-bomb and butterfly plans end by themselves: theirs is only a bound.
namespace planFrames {

inline constexpr int kBlast = 30;
inline constexpr int kDoubleWrap = 2;
inline constexpr int kColorBomb = 3000;
inline constexpr int kFlight = 3000;
inline constexpr int kPair = 10000;

} // namespace planFrames
