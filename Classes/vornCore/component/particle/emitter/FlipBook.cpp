/*
 * Plays a particle's texture animation as a series of steps, each showing one frame for a number
 * of updates. `of` gathers the data that a record names, and the two other methods work on a step
 * and a tick count that the caller keeps for each particle. `newTexCoords` has to run before
 * `advance`, since it knows a new step by its count being still untouched.
 */
#include "vornCore/component/particle/emitter/FlipBook.h"

#include "vornCore/component/particle/ExtendParticleDataManager.h"

namespace cc {

/// The ticks left on a step that a particle stays on for good.
constexpr int kHeld = INT32_MIN;

FlipBook FlipBook::of(const ExtendParticleData& record)
{
    const auto& manager = ExtendParticleDataManager::getInstance();
    const auto* dynamic = valueAt(manager.dynamicTextures, record.dynamicTextureName);
    if (record.dynamicTextureName.empty() || !dynamic)
        return {};
    // A packed name counts even if its pack is not found: `newTexCoords` then gives nothing
    // instead of falling back to the grid of the clip.
    FlipBook book{.steps = dynamic->sequences.empty() ? nullptr : dynamic,
                  .clip = valueAt(manager.clipTextures, dynamic->clipTextureName),
                  .isPacked = !record.packedTextureName.empty()};
    if (const PackedInfo* pack = manager.getPackedData(record.packedTextureName); pack && book.clip)
        book.packedFrames = valueAt(pack->frames, book.clip->textureFile);
    return book;
}

std::optional<engine::Rect> FlipBook::newTexCoords(int step, int ticksLeft, engine::Size texturePixels) const
{
    const auto [frame, frameCount] = steps->sequences[step];
    if (ticksLeft != frameCount)
        return std::nullopt;
    if (isPacked) {
        const engine::Rect* rect = elementAt(orEmpty(packedFrames), frame);
        if (!rect)
            return std::nullopt;
        const engine::Vec2 pixels = texturePixels.toVec2();
        return engine::Rect(rect->origin / pixels, engine::Size(rect->size.toVec2() / pixels));
    }
    if (clip->columns <= 0 || clip->rows <= 0)
        return std::nullopt;
    const engine::Size cell(1.f / float(clip->columns), 1.f / float(clip->rows));
    // Frames run along the rows. With 4 columns and 2 rows, frame 6 is in column 2 of row 1, so
    // its origin is (0.5, 0.5) and its size 0.25 by 0.5.
    return engine::Rect(engine::Vec2(frame % clip->columns, frame / clip->columns) * cell.toVec2(), cell);
}

void FlipBook::advance(int& step, int& ticksLeft) const
{
    const int next = (step + 1) % int(steps->sequences.size());
    const bool goesOn = steps->mode == FlipBookMode::Loop || (steps->mode == FlipBookMode::Once && next != 0);
    // In `Once` mode the last step is held from its first update on, as `next` wraps to 0 there. A
    // step whose count is zero or less is held too.
    if (!goesOn || ticksLeft <= 0) {
        ticksLeft = kHeld;
    } else if (--ticksLeft == 0) {
        step = next;
        ticksLeft = steps->sequences[step].frameCount;
    }
}

} // namespace cc
