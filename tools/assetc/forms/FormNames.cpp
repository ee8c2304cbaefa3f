#include "tools/assetc/forms/FormNames.h"

#include "tools/assetc/art/Pack.h"
#include "tools/assetc/gamedata/Names.h"

namespace assetc {

FormNames::FormNames(Step& step)
    : _actions(actionIds(step)), _animationFiles(animationIds(step)), _animations(animationIdsByFile(step))
{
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
