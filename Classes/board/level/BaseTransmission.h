#pragma once

#include "board/model/BoardTypes.h"

#include <memory>

/// A straight run of cells along which items move between moves, decoded from a code of the level's "trans" list.
/// A link leads into the one whose start type equals its end type.
class BaseTransmission {
public:
    static std::shared_ptr<BaseTransmission> create(int code);
    void init(int code);

    // Each takes its own field out of a whole code.
    void setStart(int code);
    void setStartType(int code);
    void setEnd(int code);
    void setEndType(int code);

    IntCoord getStart() const { return _start; }
    int getstartType() const { return _startType; }
    IntCoord getEnd() const { return _end; }
    int getEndType() const { return _endType; }
    /// The first cell of the link that this one leads into.
    IntCoord getLink() const { return _link; }
    void setLink(IntCoord cell) { _link = cell; }

    /// The signs of the way from the start to the end.
    IntCoord getSign() const;
    TransmissionDirection getDirection() const;
    /// In cells.
    float getTransLength() const;

private:
    IntCoord _start{0, 0};
    int _startType = 0;
    IntCoord _end{0, 0};
    int _endType = 0;
    IntCoord _link;
};
