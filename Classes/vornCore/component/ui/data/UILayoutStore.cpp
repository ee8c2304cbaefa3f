/*
 * Loads the layout file and serves element trees, rectangles and other layout values. Reading
 * fills two views of each form: a tree of nodes linked by father name, and a table of values
 * addressed by form and element index. Names lead to these indices through a map, and lookups by
 * name go through it to the table.
 */
#include "vornCore/component/ui/data/UILayoutStore.h"

#include "vornCore/component/data/InputStream.h"

namespace cc {
namespace {

/// Only records of this kind store the last three values.
constexpr int kLongRecordKind = 3;

} // namespace

bool UILayoutStore::initUIDataWithFile(const std::string& path)
{
    return loadFile(path, _layout, Contents::read);
}

UILayoutStore::Contents UILayoutStore::Contents::read(InputStream& stream)
{
    Contents contents;
    contents.aniFileNames = stream.readList(&InputStream::ReadStringUTF8);
    contents.otherNames = stream.readList([](InputStream& record) {
        // The numbers are not kept, but they must be read to reach the name behind them.
        record.ReadArray1Int16();
        return record.ReadStringUTF8();
    });
    for (size_t left = stream.readCount(); left > 0 && !stream.failed(); --left)
        contents.readForm(stream);
    return contents;
}

void UILayoutStore::Contents::readForm(InputStream& stream)
{
    // Taken before the new row is appended below, so it is the index of that row in `values`.
    const int formIndex = int(values.size());
    const int count = int(stream.readCount());
    const std::string form = stream.ReadStringUTF8();
    BlockTreeData* root = roots[form] = addNode(form, {});
    values.emplace_back();

    std::map<std::string, BlockTreeData*> elements;
    for (int index = 0; index < count && !stream.failed(); ++index) {
        const std::string name = stream.ReadStringUTF8();
        const std::string fatherName = stream.ReadStringUTF8();
        if (index > 0) // the first element is the form itself
            elements[name] = addNode(name, fatherName);
        // The first element of a repeated name keeps the index. An unnamed one gets none, but its
        // values are still stored below, so that elementIndex goes on matching the position in the
        // row.
        if (!name.empty())
            indices[form].try_emplace(name, UIDataIndex{formIndex, index, fatherName});
        values.back().push_back(readValues(stream));
    }

    // Links are made only now because a child may come before its father in the file. A node whose
    // father is unknown stays out of the tree, though its values can still be found by name.
    for (const auto& [name, node] : elements)
        if (BlockTreeData* father = node->fatherName.empty() ? root : orEmpty(valueAt(elements, node->fatherName)))
            father->children[name] = node;
}

// The nodes are owned through unique_ptr, so the plain pointers in `roots` and `children` stay
// valid when the vector grows.
BlockTreeData* UILayoutStore::Contents::addNode(const std::string& name, const std::string& fatherName)
{
    return nodes.emplace_back(std::make_unique<BlockTreeData>(BlockTreeData{name, fatherName})).get();
}

UILayoutStore::Values UILayoutStore::readValues(InputStream& stream)
{
    Values values;
    values.fill(-1);
    values.front() = stream.ReadJInt16();
    // A long record holds all 25 values, a shorter one only indices 0 to 21. Indices 22 to 24 then
    // keep the -1 from the fill, which means no third animation. Reading the wrong number would
    // shift every record after it.
    const auto stored = values.front() == kLongRecordKind ? FormDataType::Count : FormDataType::ThirdAniID;
    for (size_t index = 1; index < size_t(stored); ++index)
        values[index] = stream.ReadJInt16();
    return values;
}

const UILayoutStore::UIDataIndex& UILayoutStore::getUIDataIndexByName(const std::string& form,
                                                                      const std::string& element) const
{
    return orEmpty(valueAt(_layout.indices, form, element));
}

// Each step falls back to an empty value: an unknown form gives an empty row, an unknown element a
// zeroed array, and so the result is 0.
short UILayoutStore::getBlockDataByType(int formIndex, int elementIndex, FormDataType type) const
{
    const auto& form = orEmpty(elementAt(_layout.values, formIndex));
    const Values& values = orEmpty(elementAt(form, elementIndex));
    return orEmpty(elementAt(values, int(type)));
}

short UILayoutStore::getBlockDataByType(const std::string& form, const std::string& element, FormDataType type) const
{
    const UIDataIndex& index = getUIDataIndexByName(form, element);
    return getBlockDataByType(index.formIndex, index.elementIndex, type);
}

engine::Rect UILayoutStore::getBlockRect(const std::string& form, const std::string& element) const
{
    const auto value = [&](FormDataType type) { return float(getBlockDataByType(form, element, type)); };
    return {value(FormDataType::X), value(FormDataType::Y), value(FormDataType::Width), value(FormDataType::Height)};
}

const std::string& UILayoutStore::getBlockFatherName(const std::string& form, const std::string& element) const
{
    return getUIDataIndexByName(form, element).fatherName;
}

BlockTreeData* UILayoutStore::getFormTreeData(const std::string& form) const
{
    return orEmpty(valueAt(_layout.roots, form));
}

BlockTreeData* UILayoutStore::getBlockTreeDataByName(const std::string& form, const std::string& element) const
{
    return getBlockTreeDataByName(getFormTreeData(form), element);
}

// Direct children are checked before any subtree, so a match there wins over a deeper one. After
// that the subtrees are searched in name order, depth first. The starting node itself is not
// compared.
BlockTreeData* UILayoutStore::getBlockTreeDataByName(const BlockTreeData* node, const std::string& element)
{
    if (!node)
        return nullptr;
    if (const auto* child = valueAt(node->children, element))
        return *child;
    for (const auto& [name, child] : node->children)
        if (BlockTreeData* found = getBlockTreeDataByName(child, element))
            return found;
    return nullptr;
}

const std::string& UILayoutStore::getAniFileNameByUIAniID(int id) const
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kUnknown = "unknownFile";
    const std::string* name = elementAt(_layout.aniFileNames, id);
    return name ? *name : kUnknown;
}

} // namespace cc
