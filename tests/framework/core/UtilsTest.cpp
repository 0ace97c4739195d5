/*
 * Exercises a set of static helpers and two small components: enum names, random picks, copies and
 * dumps, text, stored time stamps, clip lengths and fades. The random tests fix the seed first, so
 * a failure can be repeated. The preference tests swap in a store held in memory and count its
 * saves, which happen in the frame after the write and therefore need a harness step. Components
 * and fades run on harness frames, and their results are read from the objects and the captured
 * log.
 */
#include "framework/core/Utils.h"
#include "framework/core/UtilityComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/core/Hash.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using Vorn::Utils;

enum class Channel { Music = 0, FX = 1, Voice = 2 };

// C++ enums carry no names at run time, so the names must be registered before they can be parsed
// or printed. The numbers have to match the enum's values.
void RegisterChannel() {
    Engine::TypeRegistry::Get().Enum<Channel>("UtilsTestChannel", {{"Music", 0}, {"FX", 1}, {"Voice", 2}});
}

TEST(Utils, EnumNamesParseInAnyCaseAndFallBackToTheDefault) {
    RegisterChannel();
    EXPECT_EQ(Utils::ToEnum<Channel>("fx"), Channel::FX);
    EXPECT_EQ(Utils::ToEnum<Channel>("VOICE", Channel::Music), Channel::Voice);
    // An unknown name gives the default passed in; the next line passes none and gets Music, the
    // value 0.
    EXPECT_EQ(Utils::ToEnum<Channel>("nothing", Channel::Voice), Channel::Voice);
    EXPECT_EQ(Utils::ToEnum<Channel>(""), Channel::Music);

    std::set<std::string> names;
    Utils::Add(names, Channel::FX);
    EXPECT_EQ(names, (std::set<std::string>{"FX"}));

    Engine::Random::SetSeed(9);
    std::set<Channel> drawn;
    // With three equally likely values, the chance that 60 draws miss one is below one in a
    // billion, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 60; ++i) drawn.insert(Utils::GetRandomEnum<Channel>());
    EXPECT_EQ(drawn.size(), 3u);
}

TEST(Utils, RandomPicksHonourTheirPredicate) {
    Engine::Random::SetSeed(1);
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 50; ++i) {
        const auto even = Utils::GetRandomElement(numbers, [](int n) { return n % 2 == 0; });
        // ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(even.has_value());
        EXPECT_EQ(*even % 2, 0);
    }
    // Nothing matches: the index form gives its random start, the element form gives none.
    const int start = Utils::GetRandomIndex(numbers, [](int n) { return n > 10; });
    EXPECT_GE(start, 0);
    EXPECT_LT(start, 6);
    EXPECT_FALSE(Utils::GetRandomElement(numbers, [](int n) { return n > 10; }).has_value());

    const std::vector<int> empty;
    // The forms with a predicate report an empty list as invalid_argument, the one without as
    // out_of_range, so a handler for one type does not catch the other.
    EXPECT_THROW(Utils::GetRandomIndex(empty, [](int) { return true; }), std::invalid_argument);
    EXPECT_THROW(Utils::GetRandomElement(empty, [](int) { return true; }), std::invalid_argument);
    EXPECT_THROW(Utils::GetRandomElement(empty), std::out_of_range);
}

TEST(Utils, ContainerSelectionWalksTheChildrenForAHit) {
    Engine::Testing::Harness harness;
    auto& container = Engine::Entity::Create("Container");
    EXPECT_EQ(Utils::GetRandomElement(container, [](Engine::Entity& e) { return &e; }), nullptr);
    for (const char* name : {"a", "b", "target", "c"}) Engine::Entity::Create(name, &container);
    // Only one of the four children is a hit, so the search has to pass over misses; repeating it
    // covers different starting points.
    for (int i = 0; i < 10; ++i) {
        auto* found = Utils::GetRandomElement(container, [](Engine::Entity& e) { return e.GetName() == "target" ? &e : nullptr; });
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetName(), "target");
    }
    // When no child gives a hit, the walk ends with null after going through the children instead
    // of circling on.
    EXPECT_EQ(Utils::GetRandomElement(container, [](Engine::Entity&) -> Engine::Entity* { return nullptr; }), nullptr);
}

TEST(Utils, CopiesShufflesAndDumps) {
    // An index outside the list, here -1 or 3, is no error: the copy comes back with nothing
    // removed.
    EXPECT_EQ(Utils::CopyAndRemoveAt(std::vector<int>{1, 2, 3}, -1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Utils::CopyAndRemoveAt(std::vector<int>{1, 2, 3}, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(Utils::CopyAndRemoveAt(std::vector<int>{1, 2, 3}, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<int>{}, 4), (std::vector<int>{4}));

    Engine::Random::SetSeed(4);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    auto shuffled = Utils::Shuffle(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));  // a copy was shuffled
    // Sorting the shuffled copy shows that no element was lost or doubled. The shuffled order
    // itself is not checked.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);

    // ConvertToString begins with the length and labels a map's lines with their keys.
    // EnumerableToString has no length line, numbers the entries and writes a pair in brackets.
    EXPECT_EQ(Utils::ConvertToString(std::vector<std::string>{"a", "b"}), "Length = 2\n0:\ta\n1:\tb\n");
    EXPECT_EQ(Utils::ConvertToString(std::map<std::string, int>{{"x", 1}}), "Length = 1\nx:\t1\n");
    EXPECT_EQ(Utils::EnumerableToString(std::map<std::string, bool>{{"on", true}}), "0:\t[on, True]\n");
}

TEST(Utils, TextHelpers) {
    // Character references are dropped, not decoded: hexadecimal 41 would be the letter A, but
    // nothing is left in its place. Without a closing semicolon the text stays as it is, as the
    // next line shows.
    EXPECT_EQ(Utils::UnencodeHtml("a&#233;b&#x41;c"), "abc");
    EXPECT_EQ(Utils::UnencodeHtml("no &# end"), "no &# end");
    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The hash is taken over the UTF-8 bytes of the text, two for each of these Cyrillic letters.
    EXPECT_EQ(Utils::Md5Sum("зуб"), Engine::Hash::Md5Hex(std::string_view("\xD0\xB7\xD1\x83\xD0\xB1")));
    // The distance divided by the last argument: 10 / 2 = 5. A divisor of 0 gives 0 and not
    // infinity, and for vectors the distance is the length, here 5 / 5 = 1.
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(0.0f, 10.0f, 2.0f), 5.0f);
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(0.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(Engine::Vector3(0, 0, 0), Engine::Vector3(3, 4, 0), 5.0f), 1.0f);
}

class UtilsPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Prefs::SetStore(store); }
    // The store is shared by the whole process, so a fresh one replaces this test's store when it
    // ends.
    void TearDown() override { Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>()); }
    // Made anew with each fixture object, and googletest creates one per test, so every save count
    // starts at 0.
    std::shared_ptr<Engine::MemoryPrefsStore> store = std::make_shared<Engine::MemoryPrefsStore>();
};

TEST_F(UtilsPrefsTest, TheUserIdIsMadeOnceAndSavedInTheNextFrame) {
    Engine::Testing::Harness harness;
    // The first call makes the id and writes it under "UID"; the second reads it back. One save in
    // the next frame covers it.
    const std::string uid = Utils::GetUID();
    EXPECT_TRUE(Engine::Guid::IsValid(uid));
    EXPECT_EQ(Utils::GetUID(), uid);
    EXPECT_EQ(Engine::Prefs::GetString("UID"), uid);
    harness.Step();
    EXPECT_EQ(store->SaveCount(), 1);
}

TEST_F(UtilsPrefsTest, TimeStampsUseTheStoredDateForm) {
    Engine::Testing::Harness harness;
    Utils::SetCurrentTimeToPref("Stamp");
    const std::string text = Engine::Prefs::GetString("Stamp");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0], '-');  // marked as a local time
    EXPECT_FALSE(Utils::HasTimePassed("Stamp", 1));
    // With a span of minus one day the deadline lies in the past, so even a stamp written just now
    // has passed.
    EXPECT_TRUE(Utils::HasTimePassed("Stamp", Engine::TimeSpan::FromDays(-1)));
    harness.Step();
    EXPECT_EQ(store->SaveCount(), 1);

    // Written a day and a minute ago: a day has passed, two have not.
    const auto ticks = (Engine::DateTime::UtcNow() - Engine::TimeSpan::FromDays(1) - Engine::TimeSpan::FromMinutes(1)).Ticks();
    // Setting the top bit marks the ticks as local time and makes the signed number negative,
    // which is where the leading minus checked above comes from. The bit is set on the unsigned
    // value and the result cast back.
    const auto stamp = static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | 0x8000000000000000ull);
    Engine::Prefs::SetString("Old", std::to_string(stamp));
    EXPECT_TRUE(Utils::HasTimePassed("Old", 1));
    EXPECT_FALSE(Utils::HasTimePassed("Old", 2));

    // Text that is not wholly a number, or too large for 64 bits, does not throw. The answer is
    // then the last argument, true if left out, and a missing key also counts as passed.
    for (const char* bad : {"abc", "", "12abc", "-99999999999999999999"}) {
        Engine::Prefs::SetString("Bad", bad);
        EXPECT_TRUE(Utils::HasTimePassed("Bad", 1)) << bad;
        EXPECT_FALSE(Utils::HasTimePassed("Bad", 1, false)) << bad;
    }
    EXPECT_TRUE(Utils::HasTimePassed("Missing", 1));
}

}  // namespace

namespace {

TEST(UtilityComponents, DelayedDestroyAndObsoleteObjects) {
    Engine::Testing::Harness harness;
    auto& doomed = Engine::Entity::Create("Doomed");
    auto& destroy = doomed.AddComponent<Vorn::Utility::DestroyWithDelay>();
    destroy.seconds = 0.5f;
    // The reference compares equal to null once the entity is destroyed, so the test can ask
    // without touching a dead object.
    const Engine::Ref<Engine::Entity> ref(&doomed);
    harness.Advance(1.0);
    EXPECT_NE(ref, nullptr);  // nothing happens until OnStart is called
    // The 0.5 s count from this call, not from the creation: 0.4 s is too early, 0.4 + 0.2 = 0.6 s
    // is past it.
    destroy.OnStart();
    harness.Advance(0.4);
    EXPECT_NE(ref, nullptr);
    harness.Advance(0.2);
    EXPECT_EQ(ref, nullptr);

    auto& old = Engine::Entity::Create("OldSign");
    old.AddComponent<Vorn::Utility::ObsoletedPrefabComponent>().comment = "use the new sign";
    harness.Step();
    EXPECT_FALSE(old.IsActiveSelf());
    // The message is checked in two pieces because the scene's name stands between them.
    EXPECT_TRUE(harness.GetLog().Contains("Game object OldSign on scene ", Engine::LogKind::Error));
    EXPECT_TRUE(harness.GetLog().Contains(" are obsoleted: use the new sign", Engine::LogKind::Error));
}

}  // namespace

namespace {

TEST(Utils, ClipLengthsComeFromTheAnimatorsController) {
    Engine::Testing::Harness harness;
    std::vector<Engine::DataError> errors;
    Engine::ReadContext context("test.animator.json", errors);
    // The clip's last key lies at 1.5 s, and that is the length expected below.
    auto controller = Engine::AnimatorController::FromJson(Engine::Json::parse(R"({
      "entry": "Idle",
      "clips": {"Idle": {"loop": true, "curves": [{"property": "position.x", "keys": [[0, 0], [1.5, 1]]}]}},
      "states": [{"name": "Idle"}]})"), "Test", context);
    ASSERT_TRUE(controller) << (errors.empty() ? "" : errors[0].ToString());
    auto& animator = Engine::Entity::Create("Patient").AddComponent<Engine::Animator>();
    animator.SetController(controller);
    EXPECT_FLOAT_EQ(Utils::GetClipLength(animator, "Idle"), 1.5f);
    // An unknown clip gives length 0 and an error in the log, not an exception.
    EXPECT_EQ(Utils::GetClipLength(animator, "Smile"), 0.0f);
    EXPECT_TRUE(harness.GetLog().Contains("Animator [Patient] have no clip with name: Smile", Engine::LogKind::Error));
}

}  // namespace

namespace {

// An empty behaviour whose only job is to host the fade routines.
struct Fader : Engine::Behaviour {};

TEST(Utils, FadeActionMovesAlphaInRealTimeAndTogglesTheObject) {
    Engine::Testing::Harness harness(0.1f);
    auto& panel = Engine::Entity::Create("Panel");
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    auto& runner = Engine::Entity::Create("Runner").AddComponent<Fader>();

    int called = 0;
    // StartRoutine runs up to the first wait at once, and a fade of zero length has none, so the
    // alpha, the switched-off object and the callback are all seen without a harness step.
    runner.StartRoutine(Utils::FadeAction(group, 0.0f, 0.0f, [&] { ++called; }));
    EXPECT_EQ(group.Alpha(), 0.0f);  // all in its first step
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_EQ(called, 1);

    Engine::Time::SetTimeScale(0.0f);  // real time: the fade does not care
    // A frame at time scale 0 passes first, so a fade that used scaled time would not move at all.
    harness.Step();
    runner.StartRoutine(Utils::FadeAction(group, 2.0f, 0.5f, [&] { ++called; }));
    EXPECT_TRUE(panel.IsActiveSelf());  // activated first for a visible target
    // Each frame adds 0.1 / 0.5 = 0.2, and the first addition happens on starting. Two more frames
    // give 0.6, and the alpha ends at 1 although 2 was passed.
    EXPECT_NEAR(group.Alpha(), 0.2f, 1e-4f);
    harness.Step(2);
    EXPECT_NEAR(group.Alpha(), 0.6f, 1e-4f);
    // Two frames would be enough; the spare ones show that the alpha stays at 1 and the callback
    // is not repeated.
    harness.Step(5);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(called, 2);
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
