/*
 * Cuts text into pieces at separator characters and reads such pieces as decimal numbers.
 */
#include "board/level/Tools.h"

#include <cstdlib>

std::vector<std::string> Tools::split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // After the last piece `end` is npos; substr cuts the oversized length to the text's end,
        // and the next search returns npos, ending the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::vector<int> Tools::splitNumbers(std::string_view text, std::string_view separators)
{
    std::vector<int> numbers;
    for (const std::string& piece : split(text, separators))
        numbers.push_back(int(std::strtol(piece.c_str(), nullptr, 10)));
    return numbers;
}
