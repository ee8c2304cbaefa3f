/*
 * Times the frames it is handed and turns their costs into a reading of the game. `measure` adds
 * one time per frame and raises a running maximum of draw calls. `read` joins these with current
 * counts and screen names and clears them, so two readings never share a frame. `toJson` prints a
 * reading as one object.
 */
#include "tools/drive/FrameMeter.h"

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "platform/progress/UserManager.h"
#include "tools/drive/Screen.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <ctime>

using namespace engine;
using namespace std::chrono;

namespace drive {
namespace {

nanoseconds getThreadTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return seconds(time.tv_sec) + nanoseconds(time.tv_nsec);
}

// Wall time less what `gl::DriverTimer` has counted. Only the difference of two calls means
// anything, as the clock's epoch is arbitrary.
nanoseconds getTimeOutsideDriver()
{
    return steady_clock::now().time_since_epoch() - gl::DriverTimer::total();
}

double getPercentile99(std::vector<double> values)
{
    std::ranges::sort(values);
    // The nearest rank: of 200 values, index (19800 - 1) / 100 = 197, the 198th; of one, index 0.
    // None is tested first, since the unsigned size would wrap below zero.
    return values.empty() ? 0 : values[(values.size() * 99 - 1) / 100];
}

} // namespace

void FrameMeter::measure(const std::function<void()>& frame)
{
    const nanoseconds threadStart = getThreadTime();
    const nanoseconds wallStart = getTimeOutsideDriver();
    frame();
    // Each is too much: the first includes the GL driver, the second other processes.
    const nanoseconds spent = std::min(getThreadTime() - threadStart, getTimeOutsideDriver() - wallStart);
    _milliseconds.push_back(duration<double, std::milli>(spent).count());
    _maxDrawCalls = std::max(_maxDrawCalls, Renderer::getInstance().getStats().drawCalls);
}

Stats FrameMeter::read()
{
    // `std::exchange` empties both records, so a second reading with no frame between gives 0 for
    // the maximum and the percentile.
    return {.nodes = Node::getLiveCount(),
            .drawCalls = Renderer::getInstance().getStats().drawCalls,
            .maxDrawCalls = std::exchange(_maxDrawCalls, 0),
            .cpuMsP99 = getPercentile99(std::exchange(_milliseconds, {})),
            .missingAssets = getMissingAssetCount(),
            .scene = screen::getSceneName(),
            .popups = screen::getPopUpNames(),
            .topLevel = UserManager::getInstance().getUserRef().getTopLevelId()};
}

std::string Stats::toJson() const
{
    rapidjson::StringBuffer text;
    rapidjson::Writer json(text);
    const auto count = [&](const char* key, int value) {
        json.Key(key);
        json.Int(value);
    };
    // Must precede the doubles it applies to: 0.12345 is written as 0.123.
    json.SetMaxDecimalPlaces(3);
    json.StartObject();
    count("nodes", nodes);
    count("drawCalls", drawCalls);
    count("maxDrawCalls", maxDrawCalls);
    json.Key("cpuMsP99");
    json.Double(cpuMsP99);
    count("missingAssets", missingAssets);
    json.Key("scene");
    json.String(scene.c_str());
    json.Key("popups");
    json.StartArray();
    for (const std::string& name : popups)
        json.String(name.c_str());
    json.EndArray();
    count("topLevel", topLevel);
    json.EndObject();
    return text.GetString();
}

} // namespace drive
