#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "tests/vornCore/particle/HandWrittenParticleFile.h"
#include "tools/assetc/particle/ParticleFileWriter.h"

#include <gmock/gmock.h>

using namespace cc;
using namespace test;
using testing::ElementsAre;
using testing::Key;

namespace {

TEST(ParticleFile, TheManagerRejectsDamageAndOnlyAddsNewNames)
{
    ExtendParticleDataManager manager;
    const auto load = [&](const std::string& path) { return manager.initWithFile(path); };
    test::expectTruncationsRejected(handWrittenFile(), load);
    EXPECT_EQ(static_cast<const ParticleFile&>(manager), parseParticleFile(handWrittenFile()));

    ParticleFile second;
    second.groups["g"].name = "g";
    second.groups["h"].name = "h";
    EXPECT_TRUE(test::loadBytes(assetc::writeParticleFile(second), load));
    EXPECT_THAT(manager.groups, ElementsAre(Key("g"), Key("h")));
    EXPECT_EQ(manager.groups["g"].zOrder, 3);

    auto* emitters = &second.groups["h"].layers["l"].emitters;
    for (int depth = 0; depth < 100; ++depth)
        emitters = &(*emitters)["e"].children;
    EXPECT_FALSE(test::loadBytes(assetc::writeParticleFile(second), load)) << "nested too deep";
}

TEST(ParticleFile, DefinitionsAreFoundAndDeletedByPath)
{
    ExtendParticleDataManager manager;
    static_cast<ParticleFile&>(manager) = parseParticleFile(handWrittenFile());
    const auto find = [&](const std::string& path) {
        auto parts = splitParticlePath(path);
        return orEmpty(manager.getParticleEmitterEditorData(parts)).name;
    };
    EXPECT_EQ(find("g\\l\\e"), "e");
    EXPECT_EQ(find("g\\l\\e\\c"), "c");
    EXPECT_EQ(find("g\\l") + find("g\\l\\e\\x") + find("x\\l\\e"), "");

    manager.DeleteParticleEditorDataByPath("g\\x\\e");
    manager.DeleteParticleEditorDataByPath("g\\l\\e\\c");
    EXPECT_EQ(find("g\\l\\e") + find("g\\l\\e\\c"), "e");
    manager.DeleteParticleEditorDataByPath("g");
    EXPECT_TRUE(manager.groups.empty());
    EXPECT_NE(manager.getParticleDataByNamePath("g\\l\\e"), nullptr);
}

} // namespace
