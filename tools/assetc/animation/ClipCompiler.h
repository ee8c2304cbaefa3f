#pragma once

namespace assetc {

class PixelBudget;
class Step;
struct Element;

/// Writes an expanded <clip> as its ".actor" file, and its pictures as one image container, drawn from the `budget` of
/// its pack. See docs/clips.md.
void compileClip(Step& step, const Element& clip, const Element& defs, double pixelsPerUnit, PixelBudget& budget);

} // namespace assetc
