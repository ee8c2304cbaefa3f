// Everything that meets a second thread, kept busy from both sides. The thread preset is what gives these their edge.
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/render/ImagePrefetcher.h"
#include "platform/java/ClientSDK.h"
#include "platform/util/ZipTools.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/net/LoopbackServer.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace test;

namespace {

TEST(Threads, RepliesArriveWhileRequestsAreSentAndTheirOwnersDie)
{
    constexpr int kRounds = 40;
    LoopbackServer server;
    // Plain ints suffice as long as the client calls back on this thread, inside turnUntil(). They
    // live outside the client's block, because the abandoned request still reports after the
    // client is gone.
    int replies = 0, failures = 0;
    const auto count = [&](const HttpResponse& response) { ++(response.succeeded() ? replies : failures); };
    {
        HttpClient client;
        for (int round = 0; round < kRounds; ++round) {
            Lifetime shortLived;
            // This reply must go uncounted: its owner's tokens expire below, before a turn could
            // deliver it.
            client.send({.url = server.url("/orphan"), .onResponse = guarded(shortLived, count)});
            client.send({.url = LoopbackServer::refusingUrl(), .onResponse = count});
            client.send(
                {.method = HttpRequest::Method::Post, .url = server.url("/"), .body = "a=1", .onResponse = count});
            shortLived.expireLifeTokens();
            // Waits one reply behind: round 5 has sent its sixth post but asks for five replies,
            // so the rounds overlap.
            ASSERT_TRUE(turnUntil([&] { return replies >= round; }));
        }
        ASSERT_TRUE(turnUntil([&] { return replies == kRounds; }));
        EXPECT_EQ(failures, kRounds);

        server.hang();
        const size_t served = server.requests().size();
        client.send({.url = server.url("/abandoned"), .onResponse = count});
        // Only a request that has reached the silent server is sure to be under way when the
        // client is destroyed.
        EXPECT_TRUE(turnUntil([&] { return server.requests().size() > served; }));
    }
    // The request that the client abandons fails once it is gone, and so within this case, not in whichever is next.
    EXPECT_TRUE(turnUntil([&] { return failures == kRounds + 1; }));
}

TEST(Threads, JavaReportsFromManyThreadsWhileTheGameReplacesItsCallbacks)
{
    constexpr int kThreads = 4, kRounds = 500, kKinds = 4;
    std::vector<std::jthread> java;
    for (int thread = 0; thread < kThreads; ++thread)
        java.emplace_back([] {
            for (int round = 0; round < kRounds; ++round) {
                ClientSDK::postPaymentResult(0, round);
                ClientSDK::postRewardAdResult(true, round);
                ClientSDK::postAdShown(2, "a name too long to be kept inside the string");
                ClientSDK::postAdClosed(2, "freevideo");
            }
        });

    int results = 0;
    // Takes any arguments, so one lambda fits all four callbacks.
    const auto count = [&](auto...) { ++results; };
    const auto listen = [&] {
        ClientSDK::onPaymentResultCallback = count;
        ClientSDK::onRewardAdResultCallback = count;
        ClientSDK::onAdshowdCallback = count;
        ClientSDK::onAdClosedCallback = count;
    };
    listen();
    // The callbacks are set again at each check while reports keep coming. None may be lost or
    // counted twice on the way: 4 threads, 500 rounds and 4 kinds make 8000.
    EXPECT_TRUE(turnUntil([&] {
        listen();
        return results == kThreads * kRounds * kKinds;
    }));
}

TEST(Threads, ArchivesAreUnpackedWhileTheGameWritesLogsAndUnpacksMore)
{
    constexpr int kArchives = 20;
    const TempFolder folder;
    const std::string text(100'000, 't');
    FileUtils::setWritablePath(folder.path("saves"));
    folder.write("inner/file.txt", text);
    // Stored without compression, the archive is almost all text, so its middle byte lies inside
    // the file's content. Changing it there breaks the checksum and leaves the archive's structure
    // whole.
    ASSERT_EQ(std::system(("cd " + folder.path() + " && zip -q0r pack.zip inner").c_str()), 0);
    const std::string whole = folder.read("pack.zip");
    const std::string damaged = std::string(whole).replace(whole.size() / 2, 1, "?");

    const LogCapture captured;
    ZipTools& zip = ZipTools::getInstance();
    for (int i = 0; i < kArchives; ++i) {
        zip.unZip(folder.write(format("%d.zip", i), i % 2 ? damaged : whole), format("out%d", i));
        EXPECT_TRUE(zip.writeToLocal(folder.path("note"), reinterpret_cast<const uint8_t*>(text.data()), 1, 100));
        log("Archive %d is on its way", i);
    }
    // Until this returns, files may be half unpacked and failures not yet logged.
    zip.wait();

    for (int i = 0; i < kArchives; i += 2)
        EXPECT_EQ(folder.read(format("saves/out%d/inner/file.txt", i)), text);
    // The odd archives are the damaged ones, 10 of the 20.
    EXPECT_EQ(captured.count("Cannot unpack"), kArchives / 2);
}

TEST(Threads, PicturesAreDecodedSideBySideWhileTheGameDecodesItsOwn)
{
    constexpr int kPictures = 12, kSide = 96;
    const TempFolder folder;
    // Each picture gets its own red, 0 to 220 in steps of 20, which tells at the end whether a
    // path brought back its own picture. Beyond i = 12 the red would wrap round.
    const auto shade = [](int i) { return Color4B{uint8_t(20 * i), uint8_t(255 - 20 * i), 128, 255}; };
    std::vector<std::string> paths;
    for (int i = 0; i < kPictures; ++i) {
        paths.push_back(folder.path(format("%d.png", i)));
        ASSERT_TRUE(Image(kSide, kSide, shade(i)).savePng(paths.back()));
    }
    const std::string damaged = folder.write("damaged.png", "\x89PNG\r\n\x1a\n broken");

    ImagePrefetcher& prefetcher = ImagePrefetcher::getInstance();
    for (const std::string& path : paths)
        prefetcher.start(path);
    prefetcher.start(damaged);
    const std::vector<uint8_t> own = Image(kSide, kSide, shade(0)).encodePng();
    for (int i = 0; i < kPictures; ++i) {
        EXPECT_TRUE(Image::decode(own, "own.png"));
        // Twenty bytes hold the PNG signature and the header chunk only as far as the width.
        EXPECT_FALSE(Image::decode(std::span(own).first(20), "cut.png"));
    }

    for (int i = 0; i < kPictures; ++i) {
        const std::optional<Image> picture = prefetcher.take(paths[i]);
        ASSERT_TRUE(picture);
        // PNG loses nothing, so the red comes back exactly.
        EXPECT_EQ(picture->at(kSide / 2, kSide / 2).r, shade(i).r);
    }
    EXPECT_FALSE(prefetcher.take(damaged));
}

} // namespace
