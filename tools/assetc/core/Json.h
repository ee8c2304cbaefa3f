#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace assetc {

/// A value of a JSON source (comments and trailing commas allowed). It is a cheap handle that keeps its document
/// alive. Whatever is missing or of the wrong kind throws SourceError as "file: key: reason".
class Json {
public:
    static Json parse(std::string_view text, std::string file);

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool boolean() const;
    double number() const;
    /// A number from `least` to `most`.
    double number(double least, double most) const;
    int integer(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    std::int64_t integer64() const;
    std::string string() const;
    /// The position of this string among `names`.
    int choice(std::span<const std::string_view> names) const;
    int choice(std::initializer_list<std::string_view> names) const { return choice({names.begin(), names.size()}); }

    std::vector<Json> items() const;
    /// The items of a list that must have exactly `count` of them.
    std::vector<Json> items(std::size_t count) const;
    std::vector<int> integers() const;
    std::vector<double> numbers() const;

    /// A required member.
    Json operator[](std::string_view key) const;
    /// An optional member.
    std::optional<Json> find(std::string_view key) const;
    bool has(std::string_view key) const;
    /// All members in source order, for objects whose keys are the author's own names.
    std::vector<std::pair<std::string, Json>> members() const;

    /// Optional members: these give the fallback, or nothing, when the key is absent.
    bool boolean(std::string_view key, bool fallback) const;
    double number(std::string_view key, double fallback) const;
    int integer(std::string_view key, int fallback) const;
    std::string string(std::string_view key, std::string_view fallback) const;
    std::vector<Json> items(std::string_view key) const;
    std::vector<std::pair<std::string, Json>> members(std::string_view key) const;

    [[noreturn]] void fail(std::string_view reason) const;
    /// What `fail` would throw, as "file: key: reason".
    std::string mistake(std::string_view reason) const;
    const std::string& file() const;
    /// "file: key", for a mistake that names a second place.
    std::string place() const;

    /// Fails on the first key below this value that nobody asked for. Step does this for the sources it opened.
    void rejectUnknownKeys() const;
    /// Exempts this value from that check: for a source that another step owns and checks.
    void ignoreUnknownKeys() const;

    struct Node;

private:
    explicit Json(std::shared_ptr<const Node> node) : _node(std::move(node)) {}
    Json child(const Node& node) const;
    void require(bool holds, std::string_view kind) const;

    std::shared_ptr<const Node> _node;
};

} // namespace assetc
