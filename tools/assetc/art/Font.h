#pragma once

namespace assetc {

class Step;
class Typeface;
struct Element;

/// Writes an expanded <font> as a bitmap font, with its own page beside it.
void compileFont(Step& step, const Element& font, const Element& defs, const Typeface& typeface, double pixelsPerUnit);

} // namespace assetc
