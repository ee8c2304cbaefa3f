#pragma once

/// The score factors of the combinations, whether a swap or a prop makes them.
namespace planPower {
inline constexpr float kPlain = 1;
inline constexpr float kBirdColor = 2.5f;
inline constexpr float kLineLine = 3;
inline constexpr float kWrapLine = 3.5f;
inline constexpr float kCarried = 4;
inline constexpr float kBirdLine = 4;
inline constexpr float kBirdWrap = 4.5f;
inline constexpr float kBirdBird = 5;
} // namespace planPower
