/*
 * Builds a box from up to two layers: a huge plain colour behind, and a nine-slice picture in
 * front. Both are optional and depend on the control values. The constructor sizes them by the
 * form's layout. Once the form is ready, onFormReadyLogic may move the box to its adapted
 * rectangle and resize it with its picture. The picture's program state is what others reach
 * through getBaseGLProgramState, for example to drive the dissolve.
 */
#include "vornCore/component/ui/media/UIScale9SpriteBox.h"

#include "engine/render/ProgramState.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "engine/scene/drawn/NineSliceSprite.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/shader/ShaderManager.h"
#include "vornCore/component/ui/UIManager.h"

#include <algorithm>

namespace cc {
namespace {

// clang-format off
enum Value {
    kEnterAction, kOutAction, kImage, kLeftInset, kRightInset, kTopInset, kBottomInset, kColor, kTouchMode, kOutsideAction,
};
// clang-format on

constexpr float kBackdropScale = 10000;
// Negative, so that the colour is drawn behind the picture, which is added without a z of its own.
constexpr int kBackdropZ = -1;

// The threshold starts at 0 and the edge colour at transparent black; whoever runs the effect
// changes them later. Null when there is no program state.
engine::ProgramState* createDissolveState()
{
    engine::ProgramState* state = ShaderManager::getInstance().getOrCreateWithGLProgram("shader/dissolve.fsh", false);
    if (state) {
        state->setUniformTexture("_DissolveMap", engine::TextureCache::getInstance().addImage("CodeUse/dissolve.png"));
        state->setUniformFloat("_DissolveThreshold", 0);
        state->setUniformVec4("_Color", {0, 0, 0, 0});
    }
    return state;
}

} // namespace

UIScale9SpriteBox::UIScale9SpriteBox(const std::string& form, const std::string& element,
                                     const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    setActionIds(values.integer(kEnterAction), values.integer(kOutAction));
    listenAsTouchArea(AreaTouchMode(values.integer(kTouchMode)), values.integer(kOutsideAction),
                      OutsideActionStart::AsItIs);
    // The colour and the picture do not depend on each other: a box may have both, either or
    // neither.
    if (values.hasColor(kColor))
        addBackdrop(values.color(kColor));
    if (!values.string(kImage).empty())
        addImage(values);
}

void UIScale9SpriteBox::addBackdrop(engine::Color4B color)
{
    Node* backdrop = engine::ColorLayer::create(color, 2, 2);
    // The layer is 2 by 2 units, so it ends up 20000 units wide and high, whatever the size of the
    // box.
    backdrop->setScale(kBackdropScale);
    addChild(backdrop, kBackdropZ);
}

void UIScale9SpriteBox::addImage(const ControlValues& values)
{
    // A picture that can't be created leaves the pointer null, which the other methods allow for.
    if (!(_image = engine::NineSliceSprite::create(values.string(kImage))))
        return;
    _image->setInsets({.left = values.number(kLeftInset),
                       .top = values.number(kTopInset),
                       .right = values.number(kRightInset),
                       .bottom = values.number(kBottomInset)});
    _image->setContentSize(getContentSize());
    if (getLayoutValues()[FormDataType::Dissolve] == 1)
        _image->setGLProgramState(createDissolveState());
    addChild(_image);
}

void UIScale9SpriteBox::onFormReadyLogic()
{
    const LayoutValues& layout = getLayoutValues();
    const RectMode mode = layout.rectMode();
    // A mode outside this range keeps the place and size from the constructor. The comparison
    // relies on the order of the enum, with Move first and ResizeEvenly last.
    if (mode < RectMode::Move || mode > RectMode::ResizeEvenly)
        return;
    setLayoutRect(layout.adaptedRect());
    // The box is placed by the centre of the rectangle, so the layout rectangle has to be set
    // first.
    placeAtWorldPoint(Tools::ConvertPointFromGL(getLayoutRect().getCenter()));
    if (mode == RectMode::Move)
        return;

    // Comes before the picture is sized, since Resize reads this content size back.
    setContentSize(getLayoutRect().size);
    const engine::Vec2 factors = UIManager::getInstance().getScreenFactors();
    if (_image)
        _image->setContentSize(mode == RectMode::Resize ? getContentSize()
                                                        : layout.rect().size * std::max(factors.x, factors.y));
}

engine::ProgramState* UIScale9SpriteBox::getBaseGLProgramState() const
{
    return _image ? _image->getGLProgramState() : nullptr;
}

} // namespace cc
