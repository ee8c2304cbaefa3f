/*
 * Names the map's tile files; the order of the repeated ones is the order in which their pages
 * follow upwards.
 */
#pragma once

namespace world_map {

inline constexpr const char* kBackgroundFile = "background/background0.tmx";
inline constexpr const char* kFirstPageFile = "background/background1.tmx";
inline constexpr const char* kRepeatedPageFiles[] = {"background/background2.tmx", "background/background3.tmx",
                                                     "background/background4.tmx"};

} // namespace world_map
