#pragma once

#include "board/model/RandomObject.h"

#include <vector>

/// The reshuffle's way of mixing a list. A level's seed fixes the result.
template <class T>
void shuffleWith(RandomObject& random, std::vector<T>& list)
{
    const int size = int(list.size());
    for (int round = 0; round < 2 * size; ++round)
        std::swap(list.front(), list[random.rand(0, size - 1)]);
}
