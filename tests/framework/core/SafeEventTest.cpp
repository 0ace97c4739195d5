/*
 * Exercises an event that holds each pairing of target and method once, calls its subscribers in
 * order and drops those that throw or whose object is destroyed. Most tests let listeners write to
 * one shared list of strings, so a single comparison shows who was called, in what order and with
 * which value. The later tests change the subscriptions during a raise, where the outcome depends
 * on how far the walk has come and on whether Invoke or InvokeAndClear is running.
 */
#include "framework/core/SafeEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/testing/Harness.h"

namespace {

using Engine::Delegate;
using Vorn::SafeEvent;
using Callback = Delegate<void(int)>;

// A plain target outside the entity system. calls points to the test's own vector, so several
// listeners write to one ordered list; name "a" with value 1 adds "a1".
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void Hear(int value) { calls->push_back(name + std::to_string(value)); }
    void Throw(int) { throw std::runtime_error("broken " + name); }
};

TEST(SafeEvent, SameTargetAndMethodSubscribesOnceAndUnsubscribesOnce) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    SafeEvent<void(int)> event;
    event += Callback::Bind(&a, &Listener::Hear);
    // Each Bind makes a new delegate, yet this one equals the first and is ignored. The same
    // comparison lets -= below work with a newly bound delegate.
    event += Callback::Bind(&a, &Listener::Hear);
    event += Callback::Bind(&b, &Listener::Hear);
    EXPECT_EQ(event.Count(), 2);

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));

    event -= Callback::Bind(&a, &Listener::Hear);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    event -= Callback::Bind(&b, &Listener::Hear);
    EXPECT_FALSE(event);
    event.Invoke(3);  // nobody left: nothing happens
    EXPECT_EQ(calls.size(), 3u);
}

TEST(SafeEvent, ThrowingSubscriberIsLoggedAndDroppedWhileTheOthersRun) {
    Engine::Testing::LogCapture log;
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, bad{&calls, "bad"}, c{&calls, "c"};
    SafeEvent<void(int)> event;
    event += Callback::Bind(&a, &Listener::Hear);
    event += Callback::Bind(&bad, &Listener::Throw);
    event += Callback::Bind(&c, &Listener::Hear);

    EXPECT_NO_THROW(event.Invoke(1));
    EXPECT_NO_THROW(event.Invoke(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1", "a2", "c2"}));
    // One entry for two raises: the subscriber was removed after its first throw. "c1" in the list
    // shows that the walk went on past it.
    EXPECT_EQ(log.Count("SafeEvent", Engine::LogKind::Exception), 1u);
    EXPECT_TRUE(log.Contains("SafeEvent runtime_error - broken bad", Engine::LogKind::Exception));
    EXPECT_EQ(event.Count(), 2);
}

TEST(SafeEvent, ChangesDuringARaiseFollowTheWalk) {
    std::vector<std::string> calls;
    SafeEvent<void(int)> event;
    Listener late{&calls, "late"}, last{&calls, "last"}, skipped{&calls, "skipped"}, after{&calls, "after"};

    // Added by the first of two subscribers: joins this raise.
    auto first = Callback::Lambda([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event += Callback::Bind(&late, &Listener::Hear);
    });
    auto second = Callback::Lambda([&](int v) { calls.push_back("second" + std::to_string(v)); });
    event += first;
    event += second;
    // When late is added, second is still to come, so the walk goes on to the new end of the list.
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "late1"}));

    // Added while the last subscriber runs: waits for the next raise.
    calls.clear();
    SafeEvent<void(int)> tail;
    tail += Callback::Lambda([&](int v) {
        calls.push_back("only" + std::to_string(v));
        tail += Callback::Bind(&last, &Listener::Hear);
    });
    tail.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"only1"}));
    // The lambda adds last again here, but it is already subscribed, so it is called just once.
    tail.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"only1", "only2", "last2"}));

    // Unsubscribed before the walk reaches it: not called, and the rest still run.
    calls.clear();
    SafeEvent<void(int)> removing;
    removing += Callback::Lambda([&](int) { removing -= Callback::Bind(&skipped, &Listener::Hear); });
    removing += Callback::Bind(&skipped, &Listener::Hear);
    removing += Callback::Bind(&after, &Listener::Hear);
    removing.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"after7"}));
    // The lambda and after remain; only skipped was removed.
    EXPECT_EQ(removing.Count(), 2);
}

TEST(SafeEvent, InvokeAndClearKeepsOnlyWhatSubscribersAddedForTheNextRaise) {
    Engine::Testing::LogCapture log;
    std::vector<std::string> calls;
    Listener added{&calls, "added"}, bad{&calls, "bad"}, other{&calls, "other"};
    SafeEvent<void(int)> event;
    event += Callback::Lambda([&](int v) {
        calls.push_back("once" + std::to_string(v));
        event += Callback::Bind(&added, &Listener::Hear);
    });
    event += Callback::Bind(&bad, &Listener::Throw);
    event += Callback::Bind(&other, &Listener::Hear);

    event.InvokeAndClear(1);
    // added is missing although its adder ran first of three: unlike Invoke, this call leaves new
    // subscribers for the next raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"once1", "other1"}));
    EXPECT_EQ(log.Count("SafeEvent", Engine::LogKind::Exception), 1u);
    // Only added is left; the three that were subscribed before the raise are gone, whether or not
    // they threw.
    ASSERT_EQ(event.Count(), 1);

    event.InvokeAndClear(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"once1", "other1", "added2"}));
    EXPECT_EQ(event.Count(), 0);
    event.InvokeAndClear(3);  // empty: nothing
    EXPECT_EQ(calls.size(), 3u);
}

// A Behaviour, so it lives and dies with its entity, which the event can notice.
struct Hearing : Engine::Behaviour {
    int heard = 0;
    void Hear(int) { ++heard; }
};

TEST(SafeEvent, SubscriberOfADestroyedObjectIsDroppedWithoutACall) {
    Engine::Testing::Harness harness;
    auto& entity = Engine::Entity::Create("Listener");
    auto& hearing = entity.AddComponent<Hearing>();
    SafeEvent<void(int)> event(Callback::Bind(&hearing, &Hearing::Hear));
    event.Invoke(1);
    EXPECT_EQ(hearing.heard, 1);

    Engine::DestroyImmediate(&entity);
    // The dead subscriber is already left out of the count, before another raise. hearing refers
    // to a destroyed component from here on and must not be read.
    EXPECT_EQ(event.Count(), 0);
    EXPECT_NO_THROW(event.Invoke(2));
    EXPECT_FALSE(event);
}

}  // namespace
