/*
 * Unpacks a belt link from one integer, in which the start and end cells and their types each
 * occupy a bit field, and works out the link's direction and length from the two cells.
 */
#include "board/level/BaseTransmission.h"

#include <cstdlib>

namespace {

struct BitField {
    int shift;
    int width;

    // Shifts the field down and masks off the rest. For `kStartRow` the mask is 15, so rows run
    // from 0 to 15; the types have 3 bits and run from 0 to 7.
    int of(int code) const { return (code >> shift) & ((1 << width) - 1); }
};

constexpr BitField kStartType{26, 3};
constexpr BitField kStartRow{22, 4};
constexpr BitField kStartCol{18, 4};
constexpr BitField kEndRow{12, 4};
constexpr BitField kEndCol{8, 4};
constexpr BitField kEndType{4, 3};

int signOf(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

std::shared_ptr<BaseTransmission> BaseTransmission::create(int code)
{
    auto link = std::make_shared<BaseTransmission>();
    link->init(code);
    return link;
}

void BaseTransmission::init(int code)
{
    setStart(code);
    setStartType(code);
    setEnd(code);
    setEndType(code);
}

void BaseTransmission::setStart(int code)
{
    _start = {kStartRow.of(code), kStartCol.of(code)};
}

void BaseTransmission::setStartType(int code)
{
    _startType = kStartType.of(code);
}

void BaseTransmission::setEnd(int code)
{
    _end = {kEndRow.of(code), kEndCol.of(code)};
}

void BaseTransmission::setEndType(int code)
{
    _endType = kEndType.of(code);
}

IntCoord BaseTransmission::getSign() const
{
    return {signOf(_end.row - _start.row), signOf(_end.col - _start.col)};
}

// The row decides first, so any upward way is Up. A link of a single cell has both signs 0 and
// counts as Down.
TransmissionDirection BaseTransmission::getDirection() const
{
    const IntCoord sign = getSign();
    if (sign.row < 0)
        return TransmissionDirection::Up;
    if (sign.col == 0)
        return TransmissionDirection::Down;
    return sign.col > 0 ? TransmissionDirection::Right : TransmissionDirection::Left;
}

float BaseTransmission::getTransLength() const
{
    const IntCoord way = _end - _start;
    // Both ends count: from 2,3 to 2,7 is 5 cells, and a link that starts and ends in one cell has
    // length 1.
    return float(std::abs(way.row == 0 ? way.col : way.row) + 1);
}
