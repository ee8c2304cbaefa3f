#pragma once

#include <map>
#include <string>
#include <string_view>

namespace assetc {

/// The variables of an art source at one place, over those of the scope around it. Mistakes throw SourceError.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}

    void set(const std::string& name, std::string value) { _values[name] = std::move(value); }
    /// Null when there is none. In "a.b", a variable `a` stands for the name of the table row that it holds.
    const std::string* find(std::string_view name) const;

    /// Replaces each "{name}" by that variable, and any other "{...}" by the value of that sum.
    std::string substitute(std::string_view text) const;
    /// Numbers, variables, brackets, + - * / %, comparisons (1 or 0), and sin, cos (of degrees), abs and floor.
    double evaluate(std::string_view sum) const;

private:
    const std::string* findExactly(std::string_view name) const;

    const Scope* _outer;
    std::map<std::string, std::string, std::less<>> _values;
};

/// At most four decimal places, and none that are not needed.
std::string formatNumber(double value);

} // namespace assetc
