/*
 * Resolves the names that forms use against tables built once from the step's resources, and fails
 * the JSON value at fault when a name or number does not fit. Animations have two tables, one for
 * files and one for the animations within each file; the second covers only some files, so for the
 * others numbers pass without a range check. Clips also have step counts, which limit the frame
 * that can be held.
 */
#include "tools/assetc/forms/FormNames.h"

#include "tools/assetc/core/Files.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/gamedata/Names.h"

namespace assetc {

NameTable formIds(Step& step)
{
    NameTable forms("is no form of forms/");
    // The id rises only for files directly in the folder, so the ids have no gaps.
    for (int id = 0; const std::string& file : step.list("forms/*.json"))
        if (folderOf(file) == "forms/")
            forms.add(stemOf(file), id++);
    return forms;
}

FormNames::FormNames(Step& step)
    : _step(&step), _forms(formIds(step)), _actions(actionIds(step)), _animationFiles(animationIds(step)),
      _animations(animationIdsByFile(step, &_clipSteps)), _particleGroups(particleGroupIds(step))
{
}

std::string FormNames::fileOf(const Json& path) const
{
    // A background trims the spaces around the name of its image.
    const std::string text = path.string();
    const size_t start = text.find_first_not_of(' ');
    // For " a.png " the step is asked for "a.png", but the text is returned with its spaces. Text
    // that is empty or only spaces asks for nothing.
    if (start != std::string::npos)
        _step->need(text.substr(start, text.find_last_not_of(' ') + 1 - start), path);
    return text;
}

void FormNames::needFile(const std::string& path, const Json& where) const
{
    _step->need(path, where);
}

int FormNames::actionOf(const Json& action) const
{
    // A number is taken as it is, within what an int16 holds, without a look at the action table.
    return action.isString() ? _actions.idOf(action) : action.integer(0, INT16_MAX);
}

int FormNames::animationOf(const Json& where, const std::string& file, const std::string& animation) const
{
    _animationFiles.idOf(file, where); // a control that changes its animation finds the file by this id
    const auto animations = _animations.find(file);
    // Digits count as a position even if an animation had them as its name. With 3 animations, 0
    // to 2 pass; an empty name means 0.
    if (animation.empty() || smallNumberIn(animation)) {
        const int number = smallNumberIn(animation).value_or(0);
        if (animations != _animations.end() && number >= animations->second.count())
            where.fail("\"" + file + "\" has no animation " + std::to_string(number) + "; its numbers are 0 to " +
                       std::to_string(animations->second.count() - 1));
        return number;
    }
    // A name can be resolved only through the file's own table, so here a file without one is an
    // error.
    if (animations == _animations.end())
        where.fail("\"" + file + "\" is no skeleton or clip of a pack in art/, so its animations go by number");
    return animations->second.idOf(animation, where);
}

void FormNames::checkAnimation(const Json& file, const Json& position) const
{
    const std::string& name = file.string();
    // The range is known only for files in the table; for others the position is left unchecked
    // and just the file is asked for.
    if (const auto animations = _animations.find(name); animations != _animations.end())
        position.integer(0, animations->second.count() - 1);
    else
        _step->need({"ANIMATION/" + name + ".actor", "ANIMATION/" + name + ".sp"}, file);
}

void FormNames::checkParticleEffect(const Json& effect) const
{
    // Groups come first; only a name that is no group is taken as a file's path.
    if (!_particleGroups.contains(effect.string()))
        _step->need(effect.string(), effect);
}

void FormNames::checkFrame(const Json& where, const std::string& file, int animation, int frame) const
{
    const auto clip = _clipSteps.find(file);
    // A file with known animations but no step counts is a skeleton; one in neither table passes
    // unchecked below.
    if (clip == _clipSteps.end() && _animations.contains(file))
        where.fail("\"" + file + "\" is a skeleton, which has no frames to hold; only a clip's frame is held");
    // Also guards the index in the next step, as the animation may lie beyond the known step
    // counts.
    if (clip == _clipSteps.end() || animation >= std::ssize(clip->second))
        return;
    // Frames count from 0, so a clip of 10 steps allows 0 to 9.
    if (const int steps = clip->second[size_t(animation)]; frame >= steps)
        where.fail("animation " + std::to_string(animation) + " of \"" + file + "\" has no frame " +
                   std::to_string(frame) + "; its frames are 0 to " + std::to_string(steps - 1));
}

std::optional<int> smallNumberIn(const std::string& text)
{
    // Four digits keep the result at 9999 or less, which fits an int16 and cannot overflow `stoi`.
    // "007" gives 7, while "-1" and "12345" give nothing.
    constexpr size_t kMostDigits = 4;
    if (text.empty() || text.size() > kMostDigits || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

} // namespace assetc
