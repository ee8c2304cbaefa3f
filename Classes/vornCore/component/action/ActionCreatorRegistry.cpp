/*
 * Gives the action library one creator for each action type number. builds wraps a factory
 * function so that its parameter types decide how a node's slots and children are read through
 * ActionArguments, and calls does the same for the functions in cc::callbacks, wrapped as instant
 * actions. A new type therefore needs just a function with fitting parameters and a line in the
 * table; the reading follows from the signature.
 */
#include "vornCore/component/action/ActionCreatorRegistry.h"

#include "engine/action/Actions.h"
#include "vornCore/component/action/ActionArguments.h"
#include "vornCore/component/action/ActionCallbacks.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/shader/ShaderUniformActions.h"

namespace cc {
namespace {

namespace act = engine::act;
using engine::Action;
using engine::Ease;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using Creator = GameActionLibrary::Creator;
using Path = std::vector<Vec2>;

/// A creator whose parameters are those of `make`.
template <class Result, class... Parameters>
Creator builds(std::function<Result*(Parameters...)> make)
{
    // make is captured by value, since the creator lives on in the library after builds has
    // returned.
    return [make](const ActionData& node, const GameActionLibrary::ActionList& children) -> Action* {
        // The order of the parameters is the order of the slots. For type 6 with the slots 0, 4,
        // 4, the duration is floats[0], and x and y are both floats[4].
        const auto arguments = ActionArguments::of<Parameters...>(node, children);
        // A node with too few slots or children gives null, and make is not called with half-read
        // values.
        return arguments ? std::apply(make, *arguments) : nullptr;
    };
}

// std::function works out the parameter types here, so the function must have one definite
// signature; an overloaded name or a generic lambda would not compile. The call inside picks the
// overload above, which is the more specialised match for a std::function, so it does not come
// back here.
template <class Function>
Creator builds(Function make)
{
    return builds(std::function(make));
}

/// A creator of instant actions that call `callback` with their target and their parameters.
template <class... Parameters>
Creator calls(void (*callback)(Node*, Parameters...))
{
    // The leading Node* takes no slot, as it is supplied when the action runs. setZOrder thus
    // reads a single slot, for z.
    return builds([callback](Parameters... arguments) {
        // Captured by value, which copies even strings that the callback takes by reference. The
        // values read from the node are gone once the creator returns, long before the action
        // runs.
        return act::callWithNode([=](Node* target) { callback(target, arguments...); });
    });
}

Creator eases(Ease curve)
{
    // The action to be eased is the node's first child; without one the creator gives null.
    return builds([curve](Action* inner) { return act::ease(curve, inner); });
}

/// From "x|y|z|w"; any other number of parts gives zero.
Action* uniformVec4(const std::string& uniform, const std::string& text)
{
    // Stays zero unless all four parts are there, so "1|0|0|1" is taken over and "1|0|0" is not
    // used in part.
    engine::Vec4 value(0);
    if (const std::vector<std::string> parts = Tools::split(text, "|"); std::ssize(parts) == value.length())
        for (int i = 0; i < value.length(); ++i)
            value[i] = Tools::toFloat(parts[i]);
    return ShaderUniformVec4Change::create(uniform, value);
}

} // namespace

void ActionCreatorRegistry::init()
{
    // The numbers are the types used in the action file, so changing one changes what existing
    // nodes do. Lambdas stand where the factory's own parameters do not match the slots: skewTo
    // wants a point, but the node holds x and y in two slots of floats, and the opacity is read as
    // an int because ActionArguments reads no bytes. A path comes last, since it takes up to ten
    // slots and would swallow those of a parameter behind it.
    const std::pair<int, Creator> creatorOfType[] = {
        {0, builds(act::sequence)},
        {1, builds(act::spawn)},
        {2, builds(act::repeatForever)},
        {3, builds(act::repeat)},
        {4, builds(act::moveTo)},
        {5, builds(act::moveBy)},
        {6, builds([](float duration, float x, float y) { return act::scaleTo(duration, x, y); })},
        {7, builds([](float duration, float x, float y) { return act::scaleBy(duration, x, y); })},
        {8, builds([](float duration, Vec3 angles) { return act::rotateTo(duration, angles); })},
        {9, builds([](float duration, Vec3 angles) { return act::rotateBy(duration, angles); })},
        {10, builds([](float duration, float x, float y) { return act::skewTo(duration, Vec2(x, y)); })},
        {11, builds([](float duration, float x, float y) { return act::skewBy(duration, Vec2(x, y)); })},
        {12, builds(act::jumpTo)},
        {13, builds(act::jumpBy)},
        {14, builds(act::bezierTo)},
        {15, builds(act::bezierBy)},
        {16, builds(act::fadeIn)},
        {17, builds(act::fadeOut)},
        {18, builds([](float duration, int opacity) { return act::fadeTo(duration, uint8_t(opacity)); })},
        {19,
         builds([](float duration, int r, int g, int b) { return act::tintTo(duration, engine::Color3B(r, g, b)); })},
        {20, builds([](float duration, int r, int g, int b) {
             // These are differences and may be negative, such as -255, so they go in as signed
             // 16-bit numbers and not as a colour of bytes like the one for type 19.
             return act::tintBy(duration, int16_t(r), int16_t(g), int16_t(b));
         })},
        {21, builds(act::blink)},
        {22, builds(act::delay)},
        {23, builds(act::orbit)},
        {24, builds([](float duration, float tension, Path path) { return act::splineTo(duration, path, tension); })},
        {25, builds([](float duration, float tension, Path path) { return act::splineBy(duration, path, tension); })},
        {26, builds([](float duration, Path path) { return act::splineTo(duration, path); })},
        {27, builds([](float duration, Path path) { return act::splineBy(duration, path); })},
        {28, eases(Ease::BounceIn)},
        {29, eases(Ease::BounceOut)},
        {30, eases(Ease::BounceInOut)},
        {31, eases(Ease::BackIn)},
        {32, eases(Ease::BackOut)},
        {33, eases(Ease::BackInOut)},
        {34, eases(Ease::ElasticIn)},
        {35, eases(Ease::ElasticOut)},
        {36, eases(Ease::ElasticInOut)},
        {37, eases(Ease::ExpoIn)},
        {38, eases(Ease::ExpoOut)},
        {39, eases(Ease::ExpoInOut)},
        {40, eases(Ease::SineIn)},
        {41, eases(Ease::SineOut)},
        {42, eases(Ease::SineInOut)},
        {43, calls(callbacks::callHost)},
        {44, calls(callbacks::runAction)},
        {45, calls(callbacks::removeForm)},
        {46, calls(callbacks::showForm)},
        {47, calls(callbacks::removeOwnPopUp)},
        {48, calls(callbacks::closeOwnPopUp)},
        {49, calls(callbacks::openPopUp)},
        {50, builds(act::hide)},
        {51, builds(act::show)},
        {52, calls(callbacks::playSound)},
        {53, builds([] { return act::removeSelf(); })},
        {54, calls(callbacks::removePopUp)},
        {55, calls(callbacks::closePopUp)},
        {56, calls(callbacks::playMusic)},
        {57, calls(callbacks::setTouch)},
        {58, calls(callbacks::runOnElement)},
        {59, calls(callbacks::setZOrder)},
        {60, calls(callbacks::playAnimation)},
        {61, calls(callbacks::playParticles)},
        {62, builds(ShaderUniformFloatChangeTo::create)},
        {63, builds(uniformVec4)},
    };
    // Each pair carries its own number and no number occurs twice, so the order of the table has
    // no effect.
    for (const auto& [type, creator] : creatorOfType)
        GameActionLibrary::getInstance().registActionCreaterFunc(type, creator);
}

} // namespace cc
