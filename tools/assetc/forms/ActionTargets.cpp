#include "tools/assetc/forms/ActionTargets.h"

#include "tools/assetc/core/Step.h"
#include "tools/assetc/forms/FormCompiler.h"

namespace assetc {
namespace {

/// A node is [type, parameters..., children...]. The actions' own step checks the shapes; this looks only at names.
void checkNode(const Json& node, const FormCompiler& forms)
{
    if (!node.isArray())
        return;
    const std::vector<Json> parts = node.items();
    if (parts.empty() || !parts[0].isString())
        return;
    const std::string type = parts[0].string();
    if (type == "runOnElement" && parts.size() >= 4 && parts[2].isString() && parts[3].isString())
        forms.checkElement(parts[2], parts[3]);
    else if (type == "playAnimation" && parts.size() >= 3 && parts[1].isString() && parts[2].isNumber())
        forms.names().checkAnimation(parts[1], parts[2]);
    for (const Json& part : parts)
        checkNode(part, forms);
}

} // namespace

void checkActionTargets(Step& step, const FormCompiler& forms)
{
    for (const std::string& file : step.list("actions/*.json"))
        for (const auto& [name, action] : step.json(file).members())
            if (const auto run = action.isObject() ? action.find("run") : std::nullopt)
                checkNode(*run, forms);
}

} // namespace assetc
