/*
 * Gives typed access to the layout and control values that UIManager holds. LayoutValues turns a
 * form and element name into two indices once and then asks UIManager on each read. ControlValues
 * goes from a position to an index into the pool of that value's kind, and the typed getters then
 * read that pool.
 */
#include "vornCore/component/ui/data/ElementData.h"

#include "vornCore/component/base/Tools.h"
#include "vornCore/component/ui/UIManager.h"

#include <cmath>

namespace cc {

LayoutValues::LayoutValues(const std::string& form, const std::string& element)
{
    const auto& index = UIManager::getInstance().getUIDataIndexByName(form, element);
    _formIndex = index.formIndex;
    _elementIndex = index.elementIndex;
}

int LayoutValues::operator[](FormDataType type) const
{
    return UIManager::getInstance().getBlockDataByType(_formIndex, _elementIndex, type);
}

engine::Rect LayoutValues::rect() const
{
    using enum FormDataType;
    return {float((*this)[X]), float((*this)[Y]), float((*this)[Width]), float((*this)[Height])};
}

// Each number is cut toward zero by itself. With a factor of 1.5, x 3 and width 3 both become 4,
// so the right edge lies at 8, not at 9.
engine::Rect LayoutValues::adaptedRect() const
{
    const engine::Vec2 factors = UIManager::getInstance().getScreenFactors();
    const auto [origin, size] = rect();
    return {std::trunc(factors.x * origin.x), std::trunc(factors.y * origin.y), std::trunc(factors.x * size.width),
            std::trunc(factors.y * size.height)};
}

LayoutAnimation LayoutValues::firstAnimation() const
{
    using enum FormDataType;
    return {(*this)[FirstAniID], (*this)[FirstAction], (*this)[FirstSequence]};
}

LayoutAnimation LayoutValues::secondAnimation() const
{
    using enum FormDataType;
    return {(*this)[SecondAniID], (*this)[SecondAction], (*this)[SecondSequence]};
}

LayoutAnimation LayoutValues::thirdAnimation() const
{
    using enum FormDataType;
    // No sequence is read here, so it keeps its default of -1 and the animation plays.
    return {(*this)[ThirdAniID], (*this)[ThirdAction]};
}

// With valueIndices {4, 0, 7}, position 2 gives 7 and position 3 gives -1, which the pools answer
// with zero or an empty string. Each kind has its own pool, so a position must be read with the
// getter of its kind; another getter would use the index in the wrong pool.
int ControlValues::poolIndex(int position) const
{
    const int* index = elementAt(_data.valueIndices, position);
    return index ? *index : -1;
}

int ControlValues::integer(int position) const
{
    return UIManager::getInstance().getControlIntDataByFindIndex(poolIndex(position));
}

float ControlValues::number(int position) const
{
    return UIManager::getInstance().getControlFloatDataByFindIndex(poolIndex(position));
}

engine::Color4B ControlValues::color(int position) const
{
    return engine::Color4B::fromARGB(UIManager::getInstance().getControlUIntDataByFindIndex(poolIndex(position)));
}

const std::string& ControlValues::string(int position) const
{
    return UIManager::getInstance().getControlStringDataByFindIndex(poolIndex(position));
}

std::vector<std::string> ControlValues::list(int position) const
{
    return Tools::split(string(position), "|");
}

} // namespace cc
