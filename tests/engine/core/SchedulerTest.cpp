/*
 * Drives a scheduler by hand, one frame per turn, and compares the letters its callbacks leave in
 * a trace. One update runs the posted calls, then the updates by priority, then the timers. What a
 * callback adds waits for the next update, while what it cancels is gone at once, even if it was
 * still due in the same frame.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Clock.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

struct SchedulerTest : testing::Test {
    void turn(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            // Counted before the update, so callbacks see the number of the frame they run in,
            // starting at 1.
            ++frame;
            scheduler.update(kFrameTime);
        }
    }
    auto note(char c)
    {
        // Accepts any arguments, so one helper serves posts, which pass none, as well as updates
        // and timers, which pass the time.
        return [this, c](auto...) { trace += c; };
    }

    Scheduler scheduler;
    std::string trace;
    int frame = 0;
    // Only the addresses matter: they are four distinct targets to schedule under.
    const char targets[4] = {};
};

TEST_F(SchedulerTest, PostsThenUpdatesByPriorityThenTimers)
{
    scheduler.schedule(targets, "timer", 0, note('t'));
    scheduler.scheduleUpdate(targets, note('c'), 5);
    scheduler.scheduleUpdate(targets + 1, note('a'), -1);
    scheduler.scheduleUpdate(targets + 2, note('d'), 5);
    scheduler.scheduleUpdate(targets + 3, note('b'));
    scheduler.post([&] {
        trace += '1';
        // Posted while the posts run, so it waits for the second turn instead of extending the
        // first.
        scheduler.post(note('3'));
    });
    scheduler.post(note('2'));
    turn(2);
    EXPECT_EQ(trace, "12abcdt3abcdt");
}

/// Unschedules itself when it goes, as a self-owned loader does.
struct Leaver {
    Scheduler& scheduler;
    ~Leaver() { scheduler.unscheduleAll(this); }
};

TEST_F(SchedulerTest, ClearingDropsEverythingAndWhatTheCallbacksHoldMayUnscheduleItself)
{
    const auto leaver = std::make_shared<Leaver>(scheduler);
    scheduler.scheduleUpdate(leaver.get(), [held = leaver, this](float) { trace += 'u'; });
    scheduler.schedule(targets, "timer", 0, [held = leaver, this](float) { trace += 't'; });
    scheduler.post([held = leaver, this] { trace += 'p'; });
    scheduler.clear();
    // The local pointer is the last holder, so all three callbacks were destroyed and not merely
    // silenced.
    EXPECT_EQ(leaver.use_count(), 1);
    turn(2);
    EXPECT_EQ(trace, "");

    scheduler.scheduleUpdate(targets, note('a'));
    turn();
    EXPECT_EQ(trace, "a") << "it works on after a clear";
}

TEST_F(SchedulerTest, TimersKeepTheirRateAndCount)
{
    std::vector<int> repeating, once;
    // With frames of 1/60 second, 0.025 seconds are 1.5 frames. The calls fall due after 1.5, 3,
    // 4.5 and 6 frames and run in frames 2, 3, 5 and 6, so the excess of one interval must count
    // towards the next. The final 4 limits the number of calls.
    scheduler.schedule(
        targets, "repeating", 0.025f, [&](float) { repeating.push_back(frame); }, 4);
    scheduler.scheduleOnce(targets, "once", 0.2f, [&](float) { once.push_back(frame); });
    turn(40);
    EXPECT_THAT(repeating, ElementsAre(2, 3, 5, 6));
    EXPECT_THAT(once, ElementsAre(12));
    EXPECT_FALSE(scheduler.isScheduled(targets, "once"));
}

TEST_F(SchedulerTest, CallbacksMayCancelAndScheduleAnything)
{
    // The string is too long to sit inside the string object, so it lives on the heap. Reading it
    // after the callback has cancelled itself shows that the scheduler keeps a running callback
    // alive.
    scheduler.scheduleUpdate(targets, [&, text = std::string(40, 'a')](float) {
        scheduler.unscheduleAll(targets);
        scheduler.unscheduleAll(targets + 1);
        scheduler.scheduleUpdate(targets + 2, note('n'), 9);
        trace += text.back();
    });
    scheduler.scheduleUpdate(targets + 1, note('x'));
    scheduler.schedule(targets + 1, "never", 0, note('x'));
    scheduler.scheduleOnce(targets + 3, "key", 0,
                           [&](float) { scheduler.scheduleOnce(targets + 3, "key", 0, note('k')); });
    turn();
    EXPECT_EQ(trace, "a");
    // The first of these turns gives n and k, the second only n, as the timer was set for a single
    // call.
    turn(2);
    EXPECT_EQ(trace, "ankn");
}

TEST_F(SchedulerTest, APausedTimerDoesNotAge)
{
    scheduler.scheduleOnce(targets, "key", 3 * kFrameTime, note('t'));
    turn();
    scheduler.setPaused(targets, true);
    // These ten frames must not count: the timer needs three, has had one before the pause and
    // gets its third in the last turn.
    turn(10);
    scheduler.setPaused(targets, false);
    turn();
    EXPECT_EQ(trace, "");
    turn();
    EXPECT_EQ(trace, "t");
}

TEST_F(SchedulerTest, PostsOfOtherThreadsKeepTheirOrder)
{
    constexpr int kPosts = 2000;
    int next[2] = {};
    {
        // Sender and index are copied into each post, since the loop has moved on by the time it
        // runs. The counters need no lock, as only the updating thread touches them.
        const auto send = [&](int sender) {
            for (int i = 0; i < kPosts; ++i)
                scheduler.post([&, sender, i] { EXPECT_EQ(next[sender]++, i); });
        };
        // Both threads are joined at the end of this block, so the turn after it finds every
        // remaining post.
        const std::jthread first(send, 0), second(send, 1);
        turn(100);
    }
    turn();
    EXPECT_THAT(next, ElementsAre(kPosts, kPosts));
}

} // namespace
