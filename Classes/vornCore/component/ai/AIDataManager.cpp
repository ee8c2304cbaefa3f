/*
 * Loads behaviour data: condition schemas, action schemas, then types made of states, which are
 * made of blocks. A schema tells which parameters an element has and how they are stored, so
 * elements can be read only after it. Values go to three pools that grow from file to file, and
 * elements refer to them by index.
 */
#include "vornCore/component/ai/AIDataManager.h"

#include "vornCore/component/data/InputStream.h"

namespace cc {
namespace {

void readSchemas(InputStream& in, AIDataManager::Schemas& schemas)
{
    for (size_t left = in.readCount(); left > 0; --left) {
        const int id = in.ReadJInt16();
        // Elements read earlier keep the parameters laid out by the schema that stood at that
        // time.
        schemas[id] = {id, in.readList([](InputStream& in) { return AIElementType(in.ReadJInt16()); })};
    }
}

// `type_identity_t` keeps the value out of type deduction, so T comes from the pool alone and a
// 16-bit number converts to the pool's 32 bits.
template <class T>
void addParameter(AIBase& element, std::vector<T>& pool, std::type_identity_t<T> value)
{
    // The index is taken before the value is added, so the first one in an empty pool gets 0.
    element.params.push_back(int(pool.size()));
    pool.push_back(std::move(value));
}

} // namespace

bool AIDataManager::initWithFile(const std::string& path)
{
    return loadFile(path, *this, [this](InputStream& in) {
        // Works on a full copy, so that types, schemas and pools change together or not at all.
        // Indexes go on from the old pools: with 40 numbers loaded, the next gets 40.
        AIDataManager extended = *this;
        extended.append(in);
        return extended;
    });
}

void AIDataManager::append(InputStream& in)
{
    readSchemas(in, condSchemas);
    readSchemas(in, actionSchemas);
    for (size_t left = in.readCount(); left > 0; --left)
        types.push_back({in.ReadStringUTF8(), in.readList([this](InputStream& in) { return readState(in); })});
}

AIState AIDataManager::readState(InputStream& in)
{
    return {in.ReadStringUTF8(), in.readList([this](InputStream& in) { return readBlock(in); })};
}

AICondActionBlock AIDataManager::readBlock(InputStream& in)
{
    const auto readCond = [this](InputStream& in) {
        // The flag precedes the element in the stream, so it is read in a statement of its own;
        // inside the braces below it would come second.
        const int flag = in.ReadInt8();
        return AICond{readElement(in, condSchemas), flag};
    };
    const auto readAction = [this](InputStream& in) { return AIAction{readElement(in, actionSchemas)}; };

    // All three counts stand before the first list, and the declaration reads them from left to
    // right.
    const int conds = in.ReadJInt16(), actions = in.ReadJInt16(), elseActions = in.ReadJInt16();
    return {in.readList(conds, readCond), in.readList(actions, readAction), in.readList(elseActions, readAction)};
}

AIBase AIDataManager::readElement(InputStream& in, Schemas& schemas)
{
    AIBase element;
    element.type = in.ReadJInt16();
    // An unknown type gets an empty schema through `[]`, so no parameters are read for it.
    for (const AIElementType kind : schemas[element.type].kinds)
        initCondActionData(in, element, kind);
    return element;
}

void AIDataManager::initCondActionData(InputStream& in, AIBase& element, AIElementType kind)
{
    // An unknown kind adds no index either, so the parameters after it move up by one.
    switch (kind) {
    case AIElementType::Int32:
        return addParameter(element, intPool, in.ReadJInt32());
    case AIElementType::Int16:
    case AIElementType::OtherInt16:
        return addParameter(element, intPool, in.ReadJInt16());
    case AIElementType::String:
    case AIElementType::OtherString:
        return addParameter(element, stringPool, in.ReadStringUTF8());
    case AIElementType::IntPair:
        return addParameter(element, listPool, in.readList(2, &InputStream::ReadJInt32));
    case AIElementType::IntList:
        return addParameter(element, listPool, in.readList(in.ReadJInt32(), &InputStream::ReadJInt32));
    }
}

} // namespace cc
