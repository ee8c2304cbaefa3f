#pragma once

#include "tools/assetc/markup/Element.h"
#include "tools/assetc/markup/Scope.h"

namespace assetc {

class Typeface;

/// Works out the loops, conditions, variables, templates and lettering of art sources (docs/art.md), which leaves
/// plain elements.
class Expander {
public:
    explicit Expander(const Typeface& typeface) : _typeface(typeface) {}

    /// Takes the templates and tables out of a file's top level. They serve every file that is expanded afterwards.
    void takeDefinitions(Element& file);
    std::vector<Element> expand(const Element& file);

private:
    /// What is known at one place in a source.
    struct Context {
        const Scope& scope;
        const Element* call = nullptr;   ///< the use of the template that is being expanded
        const Context* caller = nullptr; ///< where that use stands
        int depth = 0;

        Context with(const Scope& inner) const { return {inner, call, caller, depth}; }
    };
    using Output = std::vector<Element>;

    /// An attribute with its variables and sums worked out.
    std::string substituted(const Element& element, const std::string& key, const Scope& scope);
    /// The element with its attributes worked out, and no children yet.
    Element headOf(const Element& element, const Scope& scope);
    void addTable(const Element& table);
    std::vector<std::string> loopValues(const Element& element, std::vector<std::string> words) const;
    void expandChildren(const Element& parent, const Context& context, Output& out);
    void expandEach(const Element& element, const Context& context, Output& out);
    void expandOnce(const Element& element, const Context& context, Output& out);
    void applyTemplate(const std::string& name, const Element& call, Element head, const Context& context, Output& out);
    void expandLettering(const Element& element, const Element& head, const Context& context, Output& out);
    void expandCurve(const Element& element, const Element& head, const Context& context, Output& out);
    void expandFont(const Element& element, Element head, const Context& context, Output& out);

    const Typeface& _typeface;
    Scope _cells;
    std::map<std::string, Element> _templates;
    std::map<std::string, std::vector<std::string>> _tables;
    int _uses = 0;
    int _elements = 0;           ///< made so far, to bound what loops and templates can make
    std::size_t _characters = 0; ///< of the attributes made so far
};

} // namespace assetc
