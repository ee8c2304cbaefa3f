#pragma once

namespace assetc {

class Step;
struct Element;

/// Writes an expanded <clip> as its ".actor" file, and its pictures as one image container. See docs/clips.md.
void compileClip(Step& step, const Element& clip, const Element& defs, double pixelsPerUnit);

} // namespace assetc
