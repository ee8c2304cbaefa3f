/*
 * Checks that a resource config reaches the frame loader grouped by kind, not in the order of its
 * keys.
 */
#include "tests/support/BinaryFixtures.h"
#include "vornCore/component/resource/ResourceManager.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

TEST(ResourceConfig, ListsKindByKindAndSkipsWhatIsMalformed)
{
    ResourceManager resources;
    test::expectTruncationsRejected(R"({"skeleton": ["s"], "jpg": ["j", 4], "music": "m", "plist": ["p"], "x": ["x"]})",
                                    [&](auto& path) { return resources.loadResourceConfig(path); });
    FrameLoader loader;
    resources.initFrameLoader(loader);
    using enum kFrameLoaderType;
    // The number 4, the bare string under music and the unknown key x drop out without failing the
    // rest.
    EXPECT_THAT(loader.getResources(),
                ElementsAre(FieldsAre("p", Particle), FieldsAre("j", Jpg), FieldsAre("s", Skeleton)));
}

} // namespace
