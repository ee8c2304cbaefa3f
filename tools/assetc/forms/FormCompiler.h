#pragma once

#include "tools/assetc/core/ByteWriter.h"
#include "tools/assetc/forms/FormNames.h"
#include "tools/assetc/forms/StyledElement.h"

#include <array>

namespace assetc {

/// Collects forms (see docs/forms.md) into the layout file and the control data file.
class FormCompiler {
public:
    explicit FormCompiler(FormNames names) : _names(std::move(names)) {}

    /// Styles for every form that is added afterwards.
    void addStyles(const Json& styles);
    void addForm(const std::string& name, const Json& source);

    /// From "file", "file:action" or "file:action:frame": the file's UI animation id, the action, and the frame or -1.
    /// The layout file lists every animation file that was asked for.
    std::array<int, 3> useAnimation(const Json& source);
    const FormNames& names() const { return _names; }
    /// Fails `element` unless the form that `form` names, which must have been added, has an element of that name.
    void checkElement(const Json& form, const Json& element) const;
    /// Fails a tab bar's `labelLike` that names no element of a form; once every form is added.
    void checkLabelsLike() const;

    std::string layoutFile() const;
    std::string controlFile() const;

private:
    struct Form;
    struct Father;
    using LayoutRecord = std::vector<int>;

    void addElements(Form& form, StyledElement& holder, const Father& father);
    void checkNames(Form& form, StyledElement& element, std::string_view type);
    /// Fails `element` unless the form `form`, already added, has an element of that name.
    void checkElementOf(const std::string& form, const Json& element) const;
    void setAnimation(LayoutRecord& record, size_t position, const std::optional<Json>& source);

    FormNames _names;
    Styles _styles;
    std::vector<std::string> _animationFiles;
    std::map<std::string, std::set<std::string>> _elementsByForm;
    std::vector<Json> _labelsLike;
    size_t _formCount = 0;
    ByteWriter _layouts;
    ByteWriter _controls;
};

} // namespace assetc
