#pragma once

#include "vornCore/component/data/ValuePool.h"
#include "vornCore/component/ui/data/FormTable.h"

#include <cstdint>
#include <vector>

namespace cc {

class InputStream;

/// The schema of a control type: the kind of each of its values.
struct UISourceControlType {
    enum class BaseElementType { String = 1, Int32 = 2, Int16 = 3, Color = 4, Float = 5, Choice = 6 };

    std::string name;
    std::vector<BaseElementType> kinds;
};

/// What an element is and how it is set up. Read the values through `ControlValues`.
struct UISourceControlData {
    int controlType = -1;
    std::vector<int> valueIndices; ///< Each into the pool of its position's kind.
};

/// The control data of one form, by element name.
using FormControls = std::map<std::string, UISourceControlData>;

/// The control data file. Part of `UIManager`.
class UIControlStore {
public:
    /// A missing or malformed file is logged and changes nothing.
    bool initUIControlDataWithFile(const std::string& path);

    /// Control type -1 and no values when the element has no data.
    const UISourceControlData& getUISourceControlData(const std::string& form, const std::string& element) const;
    /// Null when the form has no data.
    const FormControls* getFormControls(const std::string& form) const;

    /// An index that is not in the pool gives zero or the empty string.
    int getControlIntDataByFindIndex(int index) const { return _controls.ints[index]; }
    unsigned getControlUIntDataByFindIndex(int index) const { return _controls.colors[index]; }
    float getControlFloatDataByFindIndex(int index) const { return _controls.floats[index]; }
    const std::string& getControlStringDataByFindIndex(int index) const { return _controls.strings[index]; }

private:
    struct Contents {
        std::vector<UISourceControlType> types;
        ValuePool<std::int32_t> ints;
        ValuePool<std::uint32_t> colors;
        ValuePool<float> floats;
        ValuePool<std::string> strings;
        FormTable<UISourceControlData> forms;

        static Contents read(InputStream& stream);
        void readElement(InputStream& stream, const std::string& form);
        void readValue(InputStream& stream, UISourceControlType::BaseElementType kind, std::vector<int>& indices);
    };

    Contents _controls;
};

} // namespace cc
