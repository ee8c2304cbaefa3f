#pragma once

namespace assetc {

class FormCompiler;
class Step;

/// Writes "teachData.bin" from "guides/" (see docs/guides.md). It is a part of the forms' step, because guides name
/// their animations by the layout file's list.
void compileGuides(Step& step, FormCompiler& forms);

} // namespace assetc
