#pragma once

namespace assetc {

class FormCompiler;
class Step;

/// Checks what the actions of "actions/" name that only the forms' step knows: the element of a form that
/// `runOnElement` runs an action on, and the animation that `playAnimation` plays by its file's name and position.
void checkActionTargets(Step& step, const FormCompiler& forms);

} // namespace assetc
