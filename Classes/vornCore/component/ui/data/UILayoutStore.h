#pragma once

#include "engine/core/Geometry.h"
#include "vornCore/component/ui/data/FormTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace cc {

class InputStream;

/// One element in the tree of a form.
struct BlockTreeData {
    std::string name;
    std::string fatherName; ///< Empty for a form and for its top-level elements.
    std::map<std::string, BlockTreeData*> children;
};

/// The layout file: the element tree of every form, and each element's layout values. Part of `UIManager`.
class UILayoutStore {
public:
    /// The layout values of an element. Rectangles count from the top-left of the design screen, y downward.
    enum class FormDataType {
        RecordKind = 0,
        ZOrder = 1,
        FirstAniID = 2,
        FirstAction = 3,
        FirstSequence = 4,
        Alignment = 5,
        Hidden = 7,
        X = 9,
        Y = 10,
        Width = 11,
        Height = 12,
        ScaleXPercent = 15,
        ScaleYPercent = 16,
        RectMode = 17,
        Dissolve = 18,
        SecondAniID = 19,
        SecondAction = 20,
        SecondSequence = 21,
        ThirdAniID = 22,
        ThirdAction = 23,
        Count = 25,
    };

    /// Where an element's layout values are; (-1, -1) for an element that is not in the file.
    struct UIDataIndex {
        int formIndex = -1;
        int elementIndex = -1;
        std::string fatherName;
    };

    /// A missing or malformed file is logged and changes nothing.
    bool initUIDataWithFile(const std::string& path);

    const UIDataIndex& getUIDataIndexByName(const std::string& form, const std::string& element) const;
    /// 0 for an element that is not in the file.
    short getBlockDataByType(int formIndex, int elementIndex, FormDataType type) const;
    short getBlockDataByType(const std::string& form, const std::string& element, FormDataType type) const;
    engine::Rect getBlockRect(const std::string& form, const std::string& element) const;
    const std::string& getBlockFatherName(const std::string& form, const std::string& element) const;

    /// The root of a form's tree, or null.
    BlockTreeData* getFormTreeData(const std::string& form) const;
    BlockTreeData* getBlockTreeDataByName(const std::string& form, const std::string& element) const;
    static BlockTreeData* getBlockTreeDataByName(const BlockTreeData* node, const std::string& element);

    /// "unknownFile" for an id that is not in the list.
    const std::string& getAniFileNameByUIAniID(int id) const;

private:
    using Values = std::array<std::int16_t, static_cast<std::size_t>(FormDataType::Count)>;

    struct Contents {
        std::vector<std::string> aniFileNames;
        std::vector<std::string> otherNames;
        std::vector<std::vector<Values>> values;
        std::vector<std::unique_ptr<BlockTreeData>> nodes;
        std::map<std::string, BlockTreeData*> roots;
        FormTable<UIDataIndex> indices;

        static Contents read(InputStream& stream);
        void readForm(InputStream& stream);
        BlockTreeData* addNode(const std::string& name, const std::string& fatherName);
    };

    static Values readValues(InputStream& stream);

    Contents _layout;
};

} // namespace cc
