/*
 * Serialises a skeleton's sounds and then its actions, each list led by its length.
 */
#include "tools/assetc/animation/RigExtras.h"

#include <sstream>

namespace assetc {

std::string RigExtras::bytes() const
{
    ByteWriter out;
    out.count(sounds.size());
    for (const auto& [animation, keys] : sounds) {
        out.string(animation).count(keys.size());
        // The time goes out as text of at most six significant digits: 1.23456789 becomes 1.23457.
        for (const auto& [time, soundId] : keys)
            out.string((std::ostringstream() << time).str()).int16(soundId);
    }

    out.count(actions.size());
    for (const auto& [animation, collisionBox, attackBox] : actions) {
        out.string(animation);
        collisionBox.writeCorners(out);
        attackBox.writeCorners(out);
    }
    return out.bytes();
}

} // namespace assetc
