/*
 * Tests when counted objects die, with an object that runs a callback from its destructor. Weak
 * pointers watch the deaths without delaying them.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

struct Mortal : Ref {
    ~Mortal() override
    {
        if (onDeath)
            onDeath();
    }
    std::function<void()> onDeath;
};

TEST(Ref, ThePoolFreesWhatNobodyKeptAndWhatDestructorsAddToIt)
{
    const WeakPtr<Mortal> dropped = makeAutoreleased<Mortal>();
    const RefPtr<Mortal> kept = makeAutoreleased<Mortal>();
    WeakPtr<Mortal> late;
    // The pool grows while it is being drained, and the same drain must free the newcomer as well.
    dropped->onDeath = [&] { late = makeAutoreleased<Mortal>(); };

    drainReleasePool();
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(late);
    EXPECT_EQ(kept->getReferenceCount(), 1);
}

TEST(Ref, ADyingObjectIsGoneToOthersAndSurvivesBeingHeldByItself)
{
    RefPtr<Mortal> owner = makeRef<Mortal>();
    const WeakPtr<Mortal> weak = owner;
    int deaths = 0;
    owner->onDeath = [&, self = owner.get()] {
        ++deaths;
        EXPECT_FALSE(weak);
        // Takes the count up and down again inside the destructor, which must not start a second
        // deletion.
        const RefPtr<Mortal> briefly = self;
    };
    owner.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, GuardedWorkKeepsItsOwnerThroughTheCallAndStopsAfterIt)
{
    RefPtr<Mortal> owner = makeRef<Mortal>();
    const WeakPtr<Mortal> weak = owner;
    int total = 0;
    const std::function<void(int)> work = guarded(owner.get(), [&](int amount) {
        // Drops the last outside reference during the call. The guard still holds the owner, so 3
        // is added and not -100. The second call finds no owner and does nothing.
        owner.reset();
        total += weak ? amount : -100;
    });
    work(3);
    work(4);
    EXPECT_EQ(total, 3);
    EXPECT_FALSE(weak);
}

} // namespace
