// One instance per type, for the life of one runtime; the observer that polls a value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/math/Vector3.h"
#include "engine/testing/Harness.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/ValueObserver.h"

namespace {

using Engine::Entity;
using Velmora::Singleton;
using Velmora::UndestroyableSingleton;

// Checks how singletons are created, replaced and torn down, and how an observer turns polled
// values into change calls. The counters are static because the hooks run on instances that may be
// gone by the time a test looks. Instance() may create an object, while UnsafeInstance() only
// reports what exists, so tests use the second to look without causing a creation. The observer
// tests are independent of the runtime and drive a getter by changing the variable it reads.
struct Tally {
    static inline int created = 0;
    static inline int destroyed = 0;
};

class Keeper : public Singleton<Keeper> {
protected:
    void OnInstanceCreated() override { ++Tally::created; }
    void OnInstanceDestroyed() override { ++Tally::destroyed; }
};

class Phoenix : public UndestroyableSingleton<Phoenix> {
protected:
    void OnInstanceCreated() override { ++Tally::created; }
};

// Carries no behaviour of its own; it stands beside a duplicate singleton to show whether the
// whole object is removed or just the one component.
class Companion : public Engine::Behaviour {};

class SingletonTest : public ::testing::Test {
protected:
    // Static counters keep their values between tests, so each test has to start them from zero.
    void SetUp() override { Tally::created = Tally::destroyed = 0; }
    Engine::Testing::Harness h;
};

TEST_F(SingletonTest, FirstAccessCreatesOneObjectNamedAfterTheType) {
    Keeper* keeper = Keeper::Instance();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->GetEntity().GetName(), "Keeper");
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(Tally::created, 1);
}

TEST_F(SingletonTest, APlacedInstanceIsKeptAndGetsNoCreationHook) {
    Entity& placed = Entity::Create("Placed");
    Keeper& keeper = placed.AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &keeper);
    // The hook belongs to instances that Instance() makes itself; one placed by hand is adopted
    // without it.
    EXPECT_EQ(Tally::created, 0);
}

TEST_F(SingletonTest, ASecondCopyLosesItsWholeObject) {
    Entity& first = Entity::Create("First");
    Keeper& kept = first.AddComponent<Keeper>();
    Entity& second = Entity::Create("Second");
    // The objects are about to be destroyed, so raw pointers could not be checked afterwards;
    // these references compare equal to null once their target is gone.
    Engine::Ref<Entity> secondRef(&second);
    Engine::Ref<Companion> companion(&second.AddComponent<Companion>());
    second.AddComponent<Keeper>();
    // The duplicate is removed by the time this frame has run; the first instance and its object
    // stay.
    h.Step();
    EXPECT_EQ(Keeper::Instance(), &kept);
    EXPECT_EQ(secondRef, nullptr);
    EXPECT_EQ(companion, nullptr);
    EXPECT_TRUE(first.IsAlive());
}

TEST_F(SingletonTest, DestroyingTheInstanceRunsTheHookAndTheNextAccessMakesANewOne) {
    Keeper* old = Keeper::Instance();
    Engine::Destroy(&old->GetEntity());
    // Destroy takes effect with the frame, so the hook count is read after a step.
    h.Step();
    EXPECT_EQ(Tally::destroyed, 1);
    // Instance() would make a new keeper here and hide whether the old one was cleared.
    EXPECT_EQ(Keeper::UnsafeInstance(), nullptr);
    Keeper* fresh = Keeper::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
}

TEST_F(SingletonTest, NothingIsCreatedWhileTheApplicationQuits) {
    h.GetRuntime().Quit();
    // Counted after Quit, so a difference can come only from the two accesses below.
    const size_t entities = h.GetRuntime().EntityCount();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_EQ(Phoenix::Instance(), nullptr);
    EXPECT_EQ(h.GetRuntime().EntityCount(), entities);
}

TEST_F(SingletonTest, AnUndestroyableInstanceComesBackAtOnceOnANewObject) {
    Phoenix* old = Phoenix::Instance();
    Engine::DestroyImmediate(&old->GetEntity());
    // No step has run and this access creates nothing, so a non-null result means the replacement
    // was made during the destruction itself.
    Phoenix* back = Phoenix::UnsafeInstance();
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, old);
    EXPECT_EQ(back->GetEntity().GetName(), "Phoenix");
    EXPECT_EQ(Tally::created, 2);
}

TEST(SingletonRuntimes, NoInstanceOutlivesItsRuntimeAndTearDownCreatesNothing) {
    // This test has no fixture, because it controls when each runtime begins and ends; it
    // therefore resets the counter itself.
    Tally::created = 0;
    {
        Engine::Testing::Harness first;
        Phoenix::Instance();
        Keeper::Instance();
    }
    // Phoenix and Keeper account for one creation each. A Phoenix brought back during teardown
    // would make it 3.
    EXPECT_EQ(Tally::created, 2) << "tearing the runtime down re-created an undestroyable instance";
    EXPECT_EQ(Phoenix::UnsafeInstance(), nullptr);
    Engine::Testing::Harness second;
    Keeper* keeper = Keeper::Instance();
    ASSERT_NE(keeper, nullptr);
    // Belonging to the second runtime's scene proves that this is a new keeper and not a pointer
    // left from the first.
    EXPECT_EQ(keeper->GetEntity().GetScene(), &second.GetRuntime().ActiveScene());
}

// ---- value observer ----

template <class T>
std::vector<std::pair<T, T>> Changes(std::vector<T> values) {
    // The getter captures this index by reference, so moving it changes what the observer reads.
    // The observer takes its baseline from values[0], so the list must not be empty.
    size_t next = 0;
    std::vector<std::pair<T, T>> seen;
    struct Sink {
        std::vector<std::pair<T, T>>* out;
        void Take(T a, T b) { out->emplace_back(a, b); }
    } sink{&seen};
    Velmora::ValueObserver<T> observer([&] { return values[next]; },
                                       Engine::Delegate<void(T, T)>::Bind(&sink, &Sink::Take));
    // Starts at 1 because the first value is already the baseline. For {1, 2, 2} the two polls
    // read 2 and 2, and just the first reports the pair (1, 2).
    for (next = 1; next < values.size(); ++next) observer.Observe();
    return seen;
}

TEST(ValueObserver, CallsTheListenersOnlyWhenAPollFindsAChange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Changes<float>({1, 1, 1}).empty());
    EXPECT_EQ(Changes<float>({1, 2, 2}), (std::vector<std::pair<float, float>>{{1, 2}}));
    // NaN is not equal to itself, so a plain comparison would report a change on every poll.
    EXPECT_TRUE(Changes<float>({nan, nan}).empty()) << "NaN stays NaN: no change";
    const auto fromNan = Changes<float>({nan, 3});
    ASSERT_EQ(fromNan.size(), 1u);
    // For the same reason the old value has to be tested with isnan instead of being compared as a
    // pair.
    EXPECT_TRUE(std::isnan(fromNan[0].first));
    EXPECT_EQ(Changes<float>({0.0f, -0.0f}).size(), 0u) << "exact equality: 0 equals -0";

    using V = Engine::Vector3;
    EXPECT_TRUE(Changes<V>({V(1, 2, 3), V(1, 2, 3)}).empty());
    // Vectors are compared exactly: a difference of 0.0001 in one component is already a change.
    EXPECT_EQ(Changes<V>({V(1, 2, 3), V(1, 2, 3.0001f)}).size(), 1u);
    EXPECT_EQ(Changes<std::string>({"a", "a", "b", "a"}).size(), 2u);
}

TEST(ValueObserver, QuietReadsAndRemovedListenersCallNobody) {
    float value = 1;
    int calls = 0;
    // Kept in a variable because removing the listener later needs the same delegate that was
    // added.
    auto listener = Engine::Delegate<void(float, float)>::Lambda([&](float, float) { ++calls; });
    Velmora::ValueObserver<float> observer([&] { return value; });
    observer += listener;
    value = 2;
    // Reads 2 and makes it the new baseline without telling anyone, so the poll after it sees no
    // change.
    observer.InvokeGetter();
    observer.Observe();
    EXPECT_EQ(calls, 0);
    // Now the stored value is 5 while the getter still returns 2, so the next poll finds a
    // difference and calls once.
    observer.SetValue(5);
    observer.Observe();
    EXPECT_EQ(calls, 1);
    (observer -= listener).Observe();
    // A real change, from 2 to 7, but the listener has been removed and the count stays at 1.
    value = 7;
    observer.Observe();
    EXPECT_EQ(calls, 1);
}

}  // namespace
