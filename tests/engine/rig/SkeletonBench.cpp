#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/rig/SkeletonNode.h"
#include "tests/engine/rig/RigAssets.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

/// A chain of bones, each with a picture and keys for its turn, its scale and its alpha.
std::string busySkeleton(int boneCount)
{
    std::string bones = R"({"name": "0"})", slots, boneKeys, slotKeys;
    for (int i = 1; i <= boneCount; ++i) {
        const char* comma = i > 1 ? "," : "";
        bones += format(R"(,{"name": "%d", "parent": "%d", "x": 5})", i, i - 1);
        slots += format(R"(%s{"name": "%d", "bone": "%d", "attachment": "leaf"})", comma, i, i);
        boneKeys +=
            format(R"(%s"%d": {"rotation": [[0, 0], [1, 30, "sineInOut"]], "scale": [[0, 1], [1, 0.9]]})", comma, i);
        slotKeys += format(R"(%s"%d": {"alpha": [[0, 1], [1, 0.5]]})", comma, i);
    }
    return format(R"({"bones": [%s], "slots": [%s], "animations": {"sway": {"bones": {%s}, "slots": {%s}}}})",
                  bones.c_str(), slots.c_str(), boneKeys.c_str(), slotKeys.c_str());
}

/// One frame of a full board of eight-bone skeletons: posed, turned into quads and batched, without GL.
void BoardOfSkeletons(benchmark::State& state)
{
    const test::RigAssets assets;
    assets.write("EFFECT/puppet.json", busySkeleton(8));
    const auto data = assets.loadPuppet();
    std::vector<RefPtr<rig::SkeletonNode>> board(81);
    for (auto& node : board) {
        node = makeRef<rig::SkeletonNode>(data);
        node->setAnimation(0, "sway", true);
    }

    Renderer& renderer = Renderer::getInstance();
    for (auto _ : state) {
        renderer.beginFrame({0, 0, 720, 1280});
        for (const auto& node : board) {
            node->update(kFrameTime);
            node->visit(renderer, Mat4());
        }
        renderer.flush();
    }
    state.counters["drawCalls"] = renderer.getStats().drawCalls;
}
BENCHMARK(BoardOfSkeletons)->Unit(benchmark::kMicrosecond);

} // namespace
