/*
 * Keeps variables as text in a chain of scopes and works out the sums between braces. `substitute`
 * first looks up what a pair of braces holds as a name, and passes it to `evaluate` if there is
 * none. The reader then consumes the sum from the left by recursive descent and turns a variable
 * into a number when it meets it. A variable in a sum must therefore hold a plain number, not
 * another sum.
 */
#include "tools/assetc/markup/Scope.h"

#include "tools/assetc/core/SourceError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace assetc {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

struct Operator {
    std::string_view sign;
    int precedence;
    double (*apply)(double, double);
};

// The first matching sign is taken, so ">=" must stand before ">", or "a >= 2" would be read as
// ">" with "= 2" left over. A higher precedence binds tighter.
constexpr Operator kOperators[] = {
    {"==", 1, [](double a, double b) -> double { return a == b; }},
    {"!=", 1, [](double a, double b) -> double { return a != b; }},
    {">=", 1, [](double a, double b) -> double { return a >= b; }},
    {">", 1, [](double a, double b) -> double { return a > b; }},
    {"+", 2, [](double a, double b) { return a + b; }},
    {"-", 2, [](double a, double b) { return a - b; }},
    {"*", 3, [](double a, double b) { return a * b; }},
    {"/", 3, [](double a, double b) { return a / b; }},
    {"%", 3, [](double a, double b) { return std::fmod(a, b); }},
};

// The bracket is part of the name, so no blank may stand before it. A plain bracket is a function
// that returns its argument.
constexpr std::pair<std::string_view, double (*)(double)> kFunctions[] = {
    {"(", [](double x) { return x; }},
    {"sin(", [](double x) { return std::sin(x * kRadiansPerDegree); }},
    {"cos(", [](double x) { return std::cos(x * kRadiansPerDegree); }},
    {"abs(", [](double x) { return std::abs(x); }},
    {"floor(", [](double x) { return std::floor(x); }},
};

class SumReader {
public:
    SumReader(std::string_view sum, const Scope& scope) : _sum(sum), _rest(sum), _scope(scope) {}

    double read()
    {
        const double value = readOperations(0);
        // Text left over means that the reader met something it could not place. The second test
        // rejects results like that of "1/0".
        if (!_rest.empty() || !std::isfinite(value))
            fail("cannot be worked out");
        return value;
    }

private:
    double readOperations(int above)
    {
        double value = readOperand();
        // The right side takes only operators that bind tighter than this one, so equal ones group
        // from the left: in "8-3-2" it stops after 3, and 5 - 2 gives 3. In "1+2*3" it takes the
        // "*" too and becomes 6.
        while (const Operator* next = takeOperator(above))
            value = next->apply(value, readOperations(next->precedence));
        return value;
    }

    const Operator* takeOperator(int above)
    {
        for (const Operator& candidate : kOperators) {
            if (candidate.precedence > above && take(candidate.sign))
                return &candidate;
        }
        return nullptr;
    }

    double readOperand()
    {
        // A leading minus binds tighter than any operator and may follow one: "2--3" is 5.
        if (take("-"))
            return -readOperand();
        for (const auto& [opening, apply] : kFunctions) {
            if (take(opening)) {
                const double argument = readOperations(0);
                return take(")") ? apply(argument) : fail("lacks a closing bracket");
            }
        }
        // A word ends at a blank or a sign, so a name with a hyphen cannot be used within a sum.
        // An empty word, as after "2+", fails as no number.
        const std::string_view word = _rest.substr(0, _rest.find_first_of(" =!>+-*/%()"));
        _rest.remove_prefix(word.size());
        const std::string* variable = _scope.find(word);
        const std::string_view digits = variable ? *variable : word;
        double value = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        if (error != std::errc() || end != digits.end())
            fail("\"" + std::string(digits) + "\" is neither a number nor a variable");
        return value;
    }

    bool take(std::string_view sign)
    {
        // Blanks are skipped even when the sign does not follow. `min` covers a rest without
        // anything but blanks, where the search returns npos.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        const bool isNext = _rest.starts_with(sign);
        _rest.remove_prefix(isNext ? sign.size() : 0);
        return isNext;
    }

    [[noreturn]] double fail(const std::string& reason) const
    {
        throw SourceError("{" + std::string(_sum) + "}: " + reason);
    }

    std::string_view _sum;
    std::string_view _rest;
    const Scope& _scope;
};

} // namespace

const std::string* Scope::find(std::string_view name) const
{
    const std::size_t dot = name.find('.');
    const std::string* row = dot == name.npos ? nullptr : findExactly(name.substr(0, dot));
    // If `t` holds "oak", "t.width" is looked up as "oak.width", with no second try under the
    // written name.
    return row ? findExactly(std::string(*row).append(name.substr(dot))) : findExactly(name);
}

std::string Scope::substitute(std::string_view text) const
{
    std::string result;
    // `text` shrinks to what follows each closing brace, and inserted values are not searched
    // again, so braces inside them stay.
    for (std::size_t open = 0; (open = text.find('{')) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            throw SourceError("a brace is not closed");
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        // The whole name goes first: "{a-b}" is the variable `a-b` if there is one, and otherwise
        // a difference.
        const std::string* variable = find(inside);
        result.append(text.substr(0, open)).append(variable ? *variable : formatNumber(evaluate(inside)));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

double Scope::evaluate(std::string_view sum) const
{
    return SumReader(sum, *this).read();
}

const std::string* Scope::findExactly(std::string_view name) const
{
    // An inner variable hides an outer one of the same name.
    if (const auto found = _values.find(name); found != _values.end())
        return &found->second;
    return _outer ? _outer->findExactly(name) : nullptr;
}

std::string formatNumber(double value)
{
    constexpr double kPrecision = 10000;
    char digits[400];                                                         // the longest double written out in full
    const double rounded = std::round(value * kPrecision) / kPrecision + 0.0; // adding 0 turns -0 into 0
    // Without a precision, `to_chars` writes the fewest digits that give the same double: a third
    // becomes "0.3333", and 2.00004 becomes "2".
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

} // namespace assetc
