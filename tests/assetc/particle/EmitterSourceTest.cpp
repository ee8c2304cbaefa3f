/*
 * Builds the records of one emitter from JSON text and checks which source wins for each value:
 * the emitter's own keys, its template or the defaults. Mistakes must throw a SourceError that
 * names the key. Both tests go through compile(), which supplies the same templates and defaults
 * each time.
 */
#include "tools/assetc/particle/EmitterSource.h"

#include "tools/assetc/core/SourceError.h"

#include <gmock/gmock.h>

using namespace assetc;
using enum cc::TimeLineType;
using testing::HasSubstr;

namespace {

// `keys` holds the emitter's members without braces. "dot" is a complete emitter, while "knot"
// names itself as its template and fails only when used. The defaults repeat "life" so that the
// order can be seen.
std::vector<cc::ExtendParticleData> compile(const std::string& keys)
{
    const Json templates = Json::parse(R"({
        "dot": {"picture": "ball", "emit": "once", "count": 3, "life": 1, "size": 5},
        "knot": {"like": "knot"}})",
                                       "templates.json");
    const Json defaults = Json::parse(R"({"life": 9, "gravityY": -4})", "defaults");
    return EmitterSource(Json::parse("{" + keys + "}", "groups.json"), templates, defaults).records();
}

TEST(EmitterSource, OwnKeysComeFirstThenTemplatesThenTheGroups)
{
    const auto records = compile(R"("like": "dot", "size": [{"0": 2, "100": 8}, 6], "color": ["#010203", "#ff0000"])");
    // Has to stop the test on failure, because the lines below index into the records.
    ASSERT_EQ(records.size(), 2u);
    // The last point is what tells a curve from its start: size runs from 2 to 8, so 8 is
    // expected. In a list of two, the second entry is the variation, here 6. Life is 1 from the
    // template and not 9 from the defaults, which still supply gravityY.
    const auto last = [&](cc::TimeLineType type) { return records[0].timeLines.at(type).points.back().value; };
    for (const auto& [type, value] : {std::pair{StartSize, 8},
                                      {StartSizeVar, 6},
                                      {Life, 1},
                                      {GravityY, -4},
                                      {StartColorG, 2},
                                      {MaxParticles, 3},
                                      {MoveScale, 100},
                                      {SizeScale, 100}})
        EXPECT_EQ(last(type), value) << int(type);
    EXPECT_TRUE(records[0].removeWhenFinished && !records[0].loop && !records[0].continuousEmission);
}

TEST(EmitterSource, MistakesNameTheirKey)
{
    // A picture alone fails for want of a size, since the defaults have none.
    for (const auto& [keys, message] :
         {std::pair{R"("like": "dash")", "like: no such template"},
          {R"("like": "knot")", "like itself"},
          {R"("picture": "ball")", "size"},
          {R"("like": "dot", "color": "#12345g")", "color: expected a colour"},
          {R"("like": "dot", "alpha": {"0": 1, "50": 2})", "alpha: a curve runs"},
          {R"("like": "dot", "alpha": {"0": 1, "x": 2})", "rising order"},
          {R"("like": "dot", "emit": "forever", "delay": 1)", "delay: "},
          {R"("like": "dot", "emit": "always")", R"(emit: must be "once", a number of seconds or "forever")"}})
        EXPECT_THAT([&] { compile(keys); }, testing::ThrowsMessage<SourceError>(HasSubstr(message)));
}

} // namespace
