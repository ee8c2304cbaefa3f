#pragma once

#include <string>
#include <string_view>
#include <vector>

class Tools {
public:
    /// The pieces of `text` between any of the `separators`. Empty pieces are dropped.
    static std::vector<std::string> split(std::string_view text, std::string_view separators);
    /// The same pieces as whole numbers. A piece that does not begin with one reads 0.
    static std::vector<int> splitNumbers(std::string_view text, std::string_view separators);
};
