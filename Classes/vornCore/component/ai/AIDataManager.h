#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cc {

class InputStream;

/// How a parameter is stored in the file. Numbers go to the int pool, texts to the string pool, the last two to the
/// list pool.
enum class AIElementType : int32_t {
    Int32 = 0,
    String = 1,
    Int16 = 2,
    OtherString = 3,
    OtherInt16 = 4,
    IntPair = 5,
    IntList = 6,
};

struct AIBase {
    int type = 0;
    /// For each parameter of the type's schema, its index in the pool of its kind.
    std::vector<int> params;
};

struct AICond : AIBase {
    int flag = 0;
};

struct AIAction : AIBase {};

struct AICondActionBlock {
    std::vector<AICond> conds;
    std::vector<AIAction> actions;
    std::vector<AIAction> elseActions;
};

struct AIState {
    std::string name;
    std::vector<AICondActionBlock> blocks;
};

struct AIType {
    std::string name;
    std::vector<AIState> states;
};

/// The behaviour data of game objects. What its conditions and actions mean is up to whoever evaluates them.
class AIDataManager {
public:
    struct Schema {
        /// -1 for a type that was used but never described.
        int id = -1;
        std::vector<AIElementType> kinds;
    };
    using Schemas = std::map<int, Schema>;

    /// Adds to what was loaded before; a schema replaces the one of its id. A bad file is logged and changes nothing.
    bool initWithFile(const std::string& path);
    /// Reads one parameter into its pool. An unknown kind reads nothing.
    void initCondActionData(InputStream& in, AIBase& element, AIElementType kind);

    std::vector<AIType> types;
    Schemas condSchemas;
    Schemas actionSchemas;
    /// Every parameter has an entry of its own, also when its value repeats.
    std::vector<int32_t> intPool;
    std::vector<std::string> stringPool;
    std::vector<std::vector<int32_t>> listPool;

private:
    void append(InputStream& in);
    AIState readState(InputStream& in);
    AICondActionBlock readBlock(InputStream& in);
    AIBase readElement(InputStream& in, Schemas& schemas);
};

} // namespace cc
