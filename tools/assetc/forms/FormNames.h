#pragma once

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
    /// A file of the resources, which the build must make; "" for none.
    std::string fileOf(const Json& path) const;
    /// A form of "forms/", such as a pop-up that a guide points into.
    void checkForm(const Json& name) const { _forms.idOf(name); }

private:
    Step* _step;
    NameTable _forms;
    NameTable _actions;
    NameTable _animationFiles;
    std::map<std::string, NameTable> _animations;
};

/// Nothing unless the text is a few digits.
std::optional<int> smallNumberIn(const std::string& text);

} // namespace assetc
