/*
 * Checks when two delegates count as equal, and what Event and EventList do when listeners are
 * removed, added, destroyed or throw during their lifetime. Listener appends a mark for each call
 * to got, so a single vector shows which calls arrived and in what order.
 */
#include <gtest/gtest.h>

#include "engine/core/EventList.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

// The marks tell the methods apart: OnValue stores v, Other stores -v, Ping stores 0, and Take
// stores its first argument, or 99 if it was given none.
class Listener : public Behaviour {
public:
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    void Other(int v) { got.push_back(-v); }
    void Ping() { got.push_back(0); }
    void Take(std::span<const CallValue> args) {
        got.push_back(args.empty() ? 99 : std::get<int>(args[0]));
    }
};

TEST(Delegate, IdentityIsMethodAndTarget) {
    Testing::Harness h;
    auto& a = Entity::Create("a").AddComponent<Listener>();
    auto& b = Entity::Create("b").AddComponent<Listener>();
    using D = Delegate<void(int)>;
    EXPECT_TRUE(D::Bind(&a, &Listener::OnValue) == D::Bind(&a, &Listener::OnValue));
    EXPECT_FALSE(D::Bind(&a, &Listener::OnValue) == D::Bind(&b, &Listener::OnValue));
    EXPECT_FALSE(D::Bind(&a, &Listener::OnValue) == D::Bind(&a, &Listener::Other));
    auto lambda = D::Lambda([](int) {});
    EXPECT_TRUE(lambda == lambda);
    EXPECT_FALSE(lambda == D::Lambda([](int) {})) << "each lambda delegate has its own identity";
}

TEST(Event, DeadTargetsAreSkippedAndPruned) {
    Testing::Harness h;
    auto& a = Entity::Create("a").AddComponent<Listener>();
    auto* b = &Entity::Create("b").AddComponent<Listener>();
    Event<int> e;
    e.Add(Delegate<void(int)>::Bind(&a, &Listener::OnValue));
    e.Add(Delegate<void(int)>::Bind(b, &Listener::OnValue));
    DestroyImmediate(&b->GetEntity());
    // The count drops as soon as the target is destroyed, before any raise has walked the list.
    EXPECT_EQ(e.Count(), 1u);
    e.Invoke(7);
    EXPECT_EQ(a.got, (std::vector<int>{7}));
    h.Step();  // b's memory is gone now; the event must not touch it
    e.Invoke(8);
    EXPECT_EQ(a.got, (std::vector<int>{7, 8}));
}

// In the first raise, first removes second and adds late, thrower is logged, and last still runs.
// In the second raise late follows last, since it was appended to the end.
TEST(Event, ChangesDuringARaiseFollowTheRules) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared empty so that first can capture it by reference; it gets its value before the raise
    // reads it.
    Delegate<void(int)> second;
    Delegate<void(int)> late = Delegate<void(int)>::Lambda([&](int) { calls.push_back("late"); });
    auto first = Delegate<void(int)>::Lambda([&](int) {
        calls.push_back("first");
        e.Remove(second);  // not yet reached: skipped
        e.Add(late);       // added during the raise: from the next raise on
    });
    second = Delegate<void(int)>::Lambda([&](int) { calls.push_back("second"); });
    auto thrower = Delegate<void(int)>::Lambda([](int) { throw std::runtime_error("listener failed"); });
    auto last = Delegate<void(int)>::Lambda([&](int) { calls.push_back("last"); });
    e.Add(first);
    e.Add(second);
    e.Add(thrower);
    e.Add(last);
    Testing::LogCapture log;
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(log.Contains("listener failed", LogKind::Exception));
    calls.clear();
    // Without this, first would run again and add late a second time.
    e.Remove(first);
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "late"}));
}

TEST(EventList, PersistentCallsRunFirstAndSurviveRemoveAll) {
    Testing::Harness h;
    WiredMethods::Register<Listener>("Ping", &Listener::Ping);
    // Take is registered through a callable that receives the raw argument span, while Ping is
    // registered as a plain member pointer.
    WiredMethods::Register<Listener>("Take", [](Listener& l, std::span<const CallValue> args) { l.Take(args); });
    auto& target = Entity::Create("t").AddComponent<Listener>();
    EventList<int> list;
    // The third field is a stored argument and the fourth passes on the raised value instead.
    // Invoke(3) thus gives 0 from Ping, the stored 5, the passed 3, an error for Missing, and 103
    // from the listener.
    list.AddPersistentCall({&target, "Ping", {}, false});
    list.AddPersistentCall({&target, "Take", CallValue{5}, false});
    list.AddPersistentCall({&target, "Take", {}, true});
    list.AddPersistentCall({&target, "Missing", {}, false});
    list.AddListener([&](int v) { target.got.push_back(100 + v); });
    list.Invoke(3);
    EXPECT_EQ(target.got, (std::vector<int>{0, 5, 3, 103}));
    EXPECT_TRUE(h.GetLog().Contains("no method 'Missing'", LogKind::Error));
    target.got.clear();
    list.RemoveAllListeners();
    list.Invoke(4);
    // The wired calls remain and only the listener's 104 is absent.
    EXPECT_EQ(target.got, (std::vector<int>{0, 5, 4}));
    DestroyImmediate(&target.GetEntity());
    list.Invoke(5);  // a destroyed wired target counts as none
}

}  // namespace
