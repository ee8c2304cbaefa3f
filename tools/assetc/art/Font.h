#pragma once

namespace assetc {

class PixelBudget;
class Step;
class Typeface;
struct Element;

/// Writes an expanded <font> as a bitmap font, with its own page beside it, drawn from the `budget` of its pack.
void compileFont(Step& step, const Element& font, const Element& defs, const Typeface& typeface, double pixelsPerUnit,
                 PixelBudget& budget);

} // namespace assetc
