#pragma once

#include <string>
#include <string_view>
#include <vector>

class Tools {
public:
    /// The pieces of `text` between any of the `separators`. Empty pieces are dropped.
    static std::vector<std::string> split(std::string_view text, std::string_view separators);
};
