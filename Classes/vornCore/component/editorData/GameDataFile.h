#pragma once

#include "vornCore/component/data/ValuePool.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

class InputStream;

/// The content of "gamedata.bin": typed tables whose rows name their values by pool index.
struct GameDataFile {
    /// The kind of a column. The editor's variants of one kind are stored alike; any other kind is not stored at all.
    enum class BaseDataElementType : int32_t { String, Int, Pair, Animation, Short, Choice, Reference };

    struct GameDataType {
        std::string name;
        std::vector<BaseDataElementType> elementKinds;
    };

    /// Points at row `index` of table `type`.
    struct Link {
        int16_t type = -1;
        int16_t index = -1;
        int16_t value1 = -1;
        int16_t value2 = -1;
    };

    struct Row {
        std::vector<Link> links;
        std::vector<uint16_t> poolIndices;
    };

    enum class Pool { None, Strings, Ints, Pairs };
    static Pool poolOf(BaseDataElementType kind);

    static GameDataFile read(InputStream& in);

    std::vector<GameDataType> types;
    std::vector<std::vector<Row>> tables;
    ValuePool<std::string> strings;
    ValuePool<int32_t> ints;
    ValuePool<std::vector<int>> pairs;
};

} // namespace cc
