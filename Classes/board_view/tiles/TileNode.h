#pragma once

#include "board_view/tiles/RigTile.h"

/// Something that ripens level by level, and starts over once it has sent its items out.
class TileNode : public RigTile {
public:
    /// The level that it shows once the steps that it has been asked for have played.
    int getTargetLevel() const { return _replacing ? 1 : _level + _pendingSteps; }

    /// Plays `steps` more steps, one after the other.
    void playUpgradeAnimation(int steps);
    /// Returns to level 1, after any steps that are still to play. A second request takes the first one's place, and
    /// starts the return over if it is playing.
    void playReplaceAnimation(Completion done);

protected:
    /// A level below 1 counts as 1.
    void initRig(const std::string& skeleton, int level);

private:
    void playNextStep();
    void startReplace();

    int _level = 1;
    int _pendingSteps = 0;
    bool _busy = false;
    bool _replacing = false;
    bool _returning = false; ///< the return to level 1 is playing
    Completion _onReplaced;
};

class TileRoost : public TileNode {
public:
    /// `kind` is the colour of its animals.
    static TileRoost* create(int kind, int level);
};

class TileDandelion : public TileNode {
public:
    /// `kind` is the colour of the animal that it covers, or 0 over any other item.
    static TileDandelion* create(int kind, int level);
};
