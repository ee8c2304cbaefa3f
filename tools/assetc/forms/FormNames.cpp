#include "tools/assetc/forms/FormNames.h"

#include "tools/assetc/art/Pack.h"
#include "tools/assetc/core/Files.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/gamedata/Names.h"

namespace assetc {

NameTable formIds(Step& step)
{
    NameTable forms("is no form of forms/");
    for (int id = 0; const std::string& file : step.list("forms/*.json"))
        if (folderOf(file) == "forms/")
            forms.add(stemOf(file), id++);
    return forms;
}

FormNames::FormNames(Step& step)
    : _step(&step), _forms(formIds(step)), _actions(actionIds(step)), _animationFiles(animationIds(step)),
      _animations(animationIdsByFile(step))
{
}

std::string FormNames::fileOf(const Json& path) const
{
    // A background trims the spaces around the name of its image.
    const std::string text = path.string();
    const size_t start = text.find_first_not_of(' ');
    if (start != std::string::npos)
        _step->need(text.substr(start, text.find_last_not_of(' ') + 1 - start), path);
    return text;
}

int FormNames::actionOf(const Json& action) const
{
    return action.isString() ? _actions.idOf(action) : action.integer(0, INT16_MAX);
}

int FormNames::animationOf(const Json& where, const std::string& file, const std::string& animation) const
{
    _animationFiles.idOf(file, where); // a control that changes its animation finds the file by this id
    if (animation.empty() || smallNumberIn(animation))
        return smallNumberIn(animation).value_or(0);
    if (!_animations.contains(file))
        where.fail("\"" + file + "\" is no skeleton or clip of a pack in art/, so its animations go by number");
    return _animations.at(file).idOf(animation, where);
}

std::optional<int> smallNumberIn(const std::string& text)
{
    constexpr size_t kMostDigits = 4;
    if (text.empty() || text.size() > kMostDigits || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

} // namespace assetc
