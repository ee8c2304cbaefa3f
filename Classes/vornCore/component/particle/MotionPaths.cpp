// The data manager's motion paths: from records to actions.
#include "vornCore/component/particle/ExtendParticleDataManager.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"

namespace cc {
namespace {

namespace act = engine::act;
using engine::Action;
using engine::Vec2;
using engine::Vec3;
using enum engine::Ease;

// clang-format off
/// By EaseType, from 1.
constexpr engine::Ease kEases[] = {
    BackIn, BackInOut, BackOut,          BounceIn, BounceInOut, BounceOut,
    CircIn, CircInOut, CircOut,          CubicIn, CubicInOut, CubicOut,
    ElasticIn, ElasticInOut, ElasticOut, ExpoIn, ExpoInOut, ExpoOut,
    QuadIn, QuadInOut, QuadOut,          QuartIn, QuartInOut, QuartOut,
    QuintIn, QuintInOut, QuintOut,       SineIn, SineInOut, SineOut,
};
// clang-format on
static_assert(std::size(kEases) == size_t(EaseType::SineOut));

/// The third dimension of a relative move.
class DepthMove : public engine::IntervalAction {
public:
    DepthMove(float duration, float distance) : IntervalAction(duration), _distance(distance) {}

    // The copy takes `_start` along, but starting it reads the depth afresh.
    Action* clone() const override { return engine::makeAutoreleased<DepthMove>(*this); }
    void startWithTarget(engine::Node* target) override
    {
        IntervalAction::startWithTarget(target);
        _start = target->getPositionZ();
    }
    // Reckoned from the start depth, not added step by step, so no error builds up over the
    // frames.
    void update(float t) override { _target->setPositionZ(_start + _distance * t); }

private:
    float _distance;
    float _start = 0;
};

float vary(float value, float spread)
{
    return value + spread * (2 * engine::randomFraction() - 1);
}

// Each axis draws its own random number, so the result lies anywhere in a box around the value,
// not just on a diagonal.
template <glm::length_t N>
glm::vec<N, float> vary(glm::vec<N, float> value, glm::vec<N, float> spread)
{
    for (glm::length_t axis = 0; axis < N; ++axis)
        value[axis] = vary(value[axis], spread[axis]);
    return value;
}

// The random offsets are drawn when the action is built, so repeating the same action repeats the
// same motion. A move type that is neither straight nor a curve just waits, which keeps the step's
// length.
Action* makeMotion(const PathPointData& point, float duration)
{
    if (point.moveType == PathMoveType::Straight) {
        const Vec3 offset = vary(point.target, point.targetVar);
        return act::spawn(
            {act::moveBy(duration, Vec2(offset)), engine::makeAutoreleased<DepthMove>(duration, offset.z)});
    }
    // A curve is flat: only x and y of its points are used, and the depth stays as it is.
    if (point.moveType == PathMoveType::Bezier) {
        const Vec2 control1 = vary(Vec2(point.control1), Vec2(point.control1Var));
        const Vec2 control2 = vary(Vec2(point.control2), Vec2(point.control2Var));
        return act::bezierBy(duration, control1, control2, vary(Vec2(point.target), Vec2(point.targetVar)));
    }
    return act::delay(duration);
}

Action* makeEventCall(const EventData& event)
{
    // Captures a copy of the event, so the action does not depend on the record. The owner is
    // looked up only when the call runs, and the event happens at the node's own origin.
    return act::callWithNode([event](engine::Node* node) {
        const auto* particleNode = dynamic_cast<ParticleNode*>(node);
        const bool hasOwner = particleNode && event.type != kParticleEventSound;
        ExtendParticleDataManager::getInstance().fireEvent(event, node,
                                                           hasOwner ? particleNode->eventParent.get() : nullptr, {});
    });
}

/// A part with an unknown ease is left out.
Action* makeStep(const PathPointData& point)
{
    const auto eased = ExtendParticleDataManager::createEaseAction;
    // A spread wider than the duration could make it negative: 0.2 with a spread of 0.5 can give
    // -0.3, which becomes 0. The one result serves all parts, so they end together.
    const float duration = std::max(0.f, vary(point.duration, point.durationVar));
    std::vector parts{eased(point.moveEase, makeMotion(point, duration))};
    if (point.rotateEnabled) {
        const Vec3 angles = vary(point.rotation, point.rotationVar);
        parts.push_back(eased(point.rotateEase, point.rotateRelative ? act::rotateBy(duration, angles)
                                                                     : act::rotateTo(duration, angles)));
    }
    if (point.scaleEnabled) {
        const Vec3 scale = vary(point.scale, point.scaleVar); // nodes are flat, so z changes nothing
        parts.push_back(eased(point.scaleEase, point.scaleRelative ? act::scaleBy(duration, scale.x, scale.y)
                                                                   : act::scaleTo(duration, scale.x, scale.y)));
    }
    if (point.skewEnabled)
        parts.push_back(eased(point.skewEase, act::skewBy(duration, vary(point.skew, point.skewVar))));
    // Events join the step's parts without an ease, so they run alongside its motion.
    for (const EventData& event : point.events)
        parts.push_back(makeEventCall(event));
    return act::spawn(parts);
}

// Each call draws new random values for all the steps. Null when the path's ease is unknown.
Action* makePass(const PathData& path)
{
    std::vector<Action*> steps;
    for (const PathPointData& point : path.points)
        steps.push_back(makeStep(point));
    return ExtendParticleDataManager::createEaseAction(path.easeType, act::sequence(steps));
}

Action* makeSeparatePasses(const PathData& path)
{
    // Builds all passes ahead, each with its own random values, so a count of 3 costs three full
    // sets of steps. A count of zero or less builds none.
    std::vector<Action*> passes;
    for (int pass = 0; pass < path.repeatCount; ++pass)
        passes.push_back(makePass(path));
    return ExtendParticleDataManager::createEaseAction(path.easeType, act::sequence(passes));
}

Action* makeRun(const std::string& name, const PathData& path, ParticleNode* node)
{
    // A finite run that is rebuilt can be laid out ahead. An endless one cannot, so it is made one
    // pass at a time below, and a run that is not rebuilt repeats a single pass.
    if (path.rebuildEachPass && !path.repeatForever)
        return makeSeparatePasses(path);
    Action* pass = makePass(path);
    if (!pass)
        return nullptr;
    // The closing call puts the node at a newly varied start and builds the next pass. It looks
    // the path up by name again, so a path deleted meanwhile ends the run.
    if (path.rebuildEachPass)
        return act::sequence(
            {pass, act::call([name, node] { ExtendParticleDataManager::getInstance().runPathToNode(name, node); })});
    // The file's count is unsigned, so a negative one is as good as endless.
    return path.repeatForever || path.repeatCount < 0 ? act::repeatForever(pass) : act::repeat(pass, path.repeatCount);
}

} // namespace

Action* ExtendParticleDataManager::createEaseAction(EaseType ease, Action* action)
{
    if (!action || ease == EaseType::None)
        return action;
    // Ease types count from 1 and the table from 0, so type 1 reads entry 0 and the last, 30,
    // reads entry 29.
    const engine::Ease* curve = elementAt(kEases, int(ease) - 1);
    return curve ? act::ease(*curve, action) : nullptr;
}

Action* ExtendParticleDataManager::getPathAction(const std::string& pathName, engine::Node* node) const
{
    // The node is only checked for null: unlike `runPathToNode`, this neither moves it nor starts
    // the action.
    return node ? makePass(getPathData(pathName)) : nullptr;
}

void ExtendParticleDataManager::runPathToNode(const std::string& pathName, ParticleNode* node) const
{
    const PathData* path = pathName.empty() ? nullptr : valueAt(paths, pathName);
    if (!node || !path)
        return;
    // Set before the run starts, as relative moves count from here. Using the origin instead of
    // the current position keeps rebuilt passes from drifting away.
    node->setPosition3D(node->originPosition + vary(path->startOffset, path->startSpread));
    if (Action* run = makeRun(pathName, *path, node)) {
        run->setTag(kMotionPathActionTag);
        node->runAction(run);
    }
}

} // namespace cc
