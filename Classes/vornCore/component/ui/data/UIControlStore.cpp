/*
 * Loads the control file and answers lookups by form and element name. The file starts with the
 * schemas, which give the kinds of each control type's values; the elements after them can only be
 * decoded with these. Values go into one pool per storage type, and an element keeps just their
 * indices.
 */
#include "vornCore/component/ui/data/UIControlStore.h"

#include "vornCore/component/data/InputStream.h"

namespace cc {
namespace {

using Kind = UISourceControlType::BaseElementType;

// Floats are stored as whole hundredths: 250 reads as 2.5.
constexpr float kStoredFloatScale = 100;

UISourceControlType readSchema(InputStream& stream)
{
    // Braces evaluate from left to right, so the name is read before the kinds, as the file has
    // them.
    return {stream.ReadStringUTF8(), stream.readList([](InputStream& list) { return Kind(list.ReadJInt16()); })};
}

} // namespace

bool UIControlStore::initUIControlDataWithFile(const std::string& path)
{
    return loadFile(path, _controls, Contents::read);
}

UIControlStore::Contents UIControlStore::Contents::read(InputStream& stream)
{
    Contents contents;
    contents.types = stream.readList(readSchema);
    // Testing failed() ends the loops early when the stream breaks off, however large the count
    // was.
    for (size_t formsLeft = stream.readCount(); formsLeft > 0 && !stream.failed(); --formsLeft) {
        const std::string form = stream.ReadStringUTF8();
        for (size_t left = stream.readCount(); left > 0 && !stream.failed(); --left)
            contents.readElement(stream, form);
    }
    return contents;
}

void UIControlStore::Contents::readElement(InputStream& stream, const std::string& form)
{
    const std::string name = stream.ReadStringUTF8();
    UISourceControlData data{.controlType = stream.ReadJInt16()};
    // A negative type has no count or values after it. The element gets no entry and reads like
    // one without data.
    if (data.controlType < 0)
        return;

    const UISourceControlType* schema = elementAt(types, data.controlType);
    const size_t count = stream.checkCount(stream.ReadJInt16());
    // More values than the schema has kinds cannot be decoded, so the whole read fails. Fewer are
    // fine: the positions left out read as absent.
    if (!schema || count > schema->kinds.size())
        return stream.fail();
    for (size_t position = 0; position < count; ++position)
        readValue(stream, schema->kinds[position], data.valueIndices);
    // Stored only after its values are read; a repeated name replaces the earlier entry.
    forms[form][name] = std::move(data);
}

void UIControlStore::Contents::readValue(InputStream& stream, Kind kind, std::vector<int>& indices)
{
    switch (kind) {
    case Kind::String:
        return indices.push_back(strings.add(stream.ReadStringUTF8()));
    case Kind::Int32:
        return indices.push_back(ints.add(stream.ReadJInt32()));
    // Both take two bytes in the file but share the pool of the 32-bit integers, so one getter
    // serves all three integer kinds.
    case Kind::Int16:
    case Kind::Choice:
        return indices.push_back(ints.add(stream.ReadJInt16()));
    case Kind::Color:
        return indices.push_back(colors.add(stream.ReadJUInt32()));
    case Kind::Float:
        return indices.push_back(floats.add(float(stream.ReadJInt32()) / kStoredFloatScale));
    }
}

const UISourceControlData& UIControlStore::getUISourceControlData(const std::string& form,
                                                                  const std::string& element) const
{
    return orEmpty(valueAt(_controls.forms, form, element));
}

const FormControls* UIControlStore::getFormControls(const std::string& form) const
{
    return valueAt(_controls.forms, form);
}

} // namespace cc
