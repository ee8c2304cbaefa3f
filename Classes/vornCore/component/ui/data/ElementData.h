#pragma once

#include "engine/core/Color.h"
#include "vornCore/component/ui/data/UIControlStore.h"
#include "vornCore/component/ui/data/UILayoutStore.h"

namespace cc {

using FormDataType = UILayoutStore::FormDataType;

/// An animation as the layout file names it.
struct LayoutAnimation {
    int uiAniID = -1; ///< Negative for none.
    int action = -1;
    int sequence = -1; ///< The frame to hold still, or -1 to play.
};

/// How an element adapts to the screen once its form is complete.
enum class RectMode { Keep = 0, Move = 1, Resize = 2, ResizeEvenly = 3 };

/// The layout values of one element.
class LayoutValues {
public:
    LayoutValues() = default;
    LayoutValues(int formIndex, int elementIndex) : _formIndex(formIndex), _elementIndex(elementIndex) {}
    LayoutValues(const std::string& form, const std::string& element);

    int operator[](FormDataType type) const;
    engine::Rect rect() const;
    /// The rectangle times the screen factors, in whole units.
    engine::Rect adaptedRect() const;
    RectMode rectMode() const { return RectMode((*this)[FormDataType::RectMode]); }
    bool startsHidden() const { return (*this)[FormDataType::Hidden] == 1; }

    LayoutAnimation firstAnimation() const;
    LayoutAnimation secondAnimation() const;
    LayoutAnimation thirdAnimation() const;

    bool operator==(const LayoutValues&) const = default;

private:
    int _formIndex = -1;
    int _elementIndex = -1;
};

/// The control values of one element, by position. An absent value reads as zero or empty.
class ControlValues {
public:
    /// Where most control kinds keep these three.
    enum Common { kAnchor, kEnterAction, kOutAction };

    /// `data` must outlive this view.
    explicit ControlValues(const UISourceControlData& data) : _data(data) {}

    bool has(int position) const { return position < std::ssize(_data.valueIndices); }
    int integer(int position) const;
    /// Only 1 is true.
    bool flag(int position) const { return integer(position) == 1; }
    float number(int position) const;
    engine::Color4B color(int position) const;
    /// Whether the colour there is other than 0, which stands for none; it may still be clear.
    bool hasColor(int position) const { return color(position) != engine::Color4B(0, 0, 0, 0); }
    const std::string& string(int position) const;
    /// The parts of a string between its "|".
    std::vector<std::string> list(int position) const;
    /// The numbers at `position` and after it.
    engine::Vec2 point(int position) const { return {number(position), number(position + 1)}; }
    engine::Vec2 integerPoint(int position) const { return engine::Vec2(integer(position), integer(position + 1)); }

private:
    int poolIndex(int position) const;

    const UISourceControlData& _data;
};

} // namespace cc
