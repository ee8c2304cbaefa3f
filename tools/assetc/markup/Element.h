#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace assetc {

/// An XML element of an art source. What is missing or malformed throws SourceError as "file: line: <tag>: reason".
struct Element {
    static Element parse(std::string_view xml, const std::string& file);
    std::string toXml() const;

    /// Null when the attribute is absent.
    const std::string* find(std::string_view key) const;
    const std::string& text(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    double number(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    /// An attribute that holds numbers between spaces.
    std::vector<double> numbers(std::string_view key) const;
    /// Reads a part of an attribute's value.
    double toNumber(std::string_view key, std::string_view word) const;
    /// Vets the whole or a part of a `color` attribute, which must be "#rrggbb".
    std::string toColour(const std::string& word) const;

    /// Fails on any attribute but these.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void fail(std::string_view reason) const;

    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string where; ///< file and line
};

/// The parts of `text` between any of the separators, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\n");

} // namespace assetc
