#pragma once

/// Something that a level asks the player to collect. Its icon is the frame "targets/target_KIND_ID.png".
struct Target {
    int kind = 0;
    int id = 0;
    int count = 0;
    /// Whether what is collected flies to the icon.
    bool flies = true;
};
