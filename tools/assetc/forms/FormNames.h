#pragma once

#include "tools/assetc/art/Pack.h"
#include "tools/assetc/core/NameTable.h"

namespace assetc {

class Step;

/// Turns the names that forms use into the numbers that their files store.
class FormNames {
public:
    explicit FormNames(Step& step);

    /// From a name or an id.
    int actionOf(const Json& action) const;
    /// The position of an animation in its file, from its name or number; the first for an empty name.
    int animationOf(const Json& where, const std::string& file, const std::string& animation) const;
    /// An animation that code plays by its file's name, which need not be listed in "scene/", and its position if a
    /// pack makes it.
    void checkAnimation(const Json& file, const Json& position) const;
    /// Fails `where` unless the animation at that position has the step `frame`, if it is a clip's, or when it is a
    /// skeleton's, which has no frames.
    void checkFrame(const Json& where, const std::string& file, int animation, int frame) const;
    /// A particle group, or else a property list of one effect.
    void checkParticleEffect(const Json& effect) const;
    /// A file of the resources, which the build must make; "" for none.
    std::string fileOf(const Json& path) const;
    /// A file of the resources that `where` names among other things.
    void needFile(const std::string& path, const Json& where) const;
    /// A form of "forms/", such as a pop-up that a guide points into.
    void checkForm(const Json& name) const { _forms.idOf(name); }

private:
    Step* _step;
    NameTable _forms;
    NameTable _actions;
    NameTable _animationFiles;
    ClipSteps _clipSteps; ///< before `_animations`, which fills it
    std::map<std::string, NameTable> _animations;
    NameTable _particleGroups;
};

/// Nothing unless the text is a few digits.
std::optional<int> smallNumberIn(const std::string& text);

} // namespace assetc
