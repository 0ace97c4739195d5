/*
 * Checks the settings stores and the static Prefs facade in front of them. One parameterized suite
 * runs the same contract against the memory store and the file store. The file tests then follow
 * values to disk and back, usually by saving with one store object and loading with a new one on
 * the same path, since the constructor does the loading. Damaged files, failed saves and a process
 * killed in the middle of saving must not lose complete data. The facade tests swap the current
 * store, which is static and outlives each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/FilePrefsStore.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "tests/engine/core/util/UtilTestSupport.h"

namespace Engine {
namespace {

using UtilTest::LogCapture;
using UtilTest::TempFolder;

// Binary mode keeps the bytes as they are, so damaged content can be compared exactly. A file that
// cannot be opened reads as empty text.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The unnamed stream closes at the end of the statement, so the file is complete when the function
// returns.
void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Ordinary comparison would call 0 and -0 equal and NaN different from itself; comparing the bits
// gets both right.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// ---- the contract every store keeps ----

struct StoreKind {
    const char* name;
    // Builds the store under test. The folder is passed to each factory, though the memory store
    // has no use for it.
    std::function<std::shared_ptr<PrefsStore>(const TempFolder&)> make;
};

class PrefsStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    // Must stay declared before the store: the store is created from the folder, and members are
    // destroyed in reverse order, so the store is gone before its folder.
    TempFolder folder_;
    std::shared_ptr<PrefsStore> store_ = GetParam().make(folder_);
};

TEST_P(PrefsStoreContract, OneTypedValuePerKey) {
    PrefsStore& s = *store_;
    EXPECT_FALSE(s.HasKey("A"));
    EXPECT_EQ(s.GetInt("A", 7), 7);
    EXPECT_EQ(s.GetString("A", "none"), "none");

    s.SetInt("A", 3);
    EXPECT_TRUE(s.HasKey("A"));
    EXPECT_EQ(s.GetInt("A", 7), 3);
    // Read as another type: the caller's default, not a conversion.
    EXPECT_EQ(s.GetFloat("A", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("A", "none"), "none");

    s.SetFloat("A", 2.25f);  // another type replaces the value
    EXPECT_EQ(s.GetFloat("A", 0.0f), 2.25f);
    EXPECT_EQ(s.GetInt("A", -1), -1);

    // Empty text is a stored value like any other: the key exists and the caller's default is not
    // used.
    s.SetString("A", "");
    EXPECT_TRUE(s.HasKey("A"));
    EXPECT_EQ(s.GetString("A", "none"), "");
    EXPECT_EQ(s.GetFloat("A", -1.0f), -1.0f);

    s.SetInt("B", 1);
    s.DeleteKey("A");
    // Deleting a key that does not exist is allowed and leaves the other keys alone.
    s.DeleteKey("Missing");
    EXPECT_FALSE(s.HasKey("A"));
    EXPECT_TRUE(s.HasKey("B"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("B"));
    EXPECT_TRUE(s.Save());
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsStoreContract,
    ::testing::Values(StoreKind{"Memory", [](const TempFolder&) { return std::make_shared<MemoryPrefsStore>(); }},
                      StoreKind{"File",
                                [](const TempFolder& f) {
                                    return std::make_shared<FilePrefsStore>(f.File("prefs.json"));
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the file store ----

TEST(FilePrefsStoreTest, ValuesSurviveSaveAndReloadExactly) {
    TempFolder folder;
    std::string path = folder.File("nested/deeper/prefs.json");  // folders are created on save
    struct FloatCase {
        const char* key;
        float value;
    };
    const FloatCase floats[] = {
        {"Half", 0.5f},
        {"Third", 1.0f / 3.0f},
        {"NegZero", -0.0f},
        {"Max", std::numeric_limits<float>::max()},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Inf", std::numeric_limits<float>::infinity()},
        {"NegInf", -std::numeric_limits<float>::infinity()},
        {"NaN", std::numeric_limits<float>::quiet_NaN()},
    };
    const std::pair<const char*, std::string> texts[] = {
        {"UID", "3f2504e0-4f89-41d3-9a0c-0305e82c3301"},
        {"Greeting", "Привет, \"doctor\"\n\ttab \\ slash"},
        {"WithNul", std::string("a\0b", 3)},
        {"", "empty key"},
        {"MainManifestLastTime", "-8584897546854775808"},
    };
    {
        // The inner block ends this store's life, so the checks below can get their values from
        // the file alone.
        FilePrefsStore store(path);
        store.SetInt("Min", std::numeric_limits<int>::min());
        store.SetInt("Max", std::numeric_limits<int>::max());  // replaced by the float below
        store.SetInt("QualitySettingsLevel", 2);
        for (const auto& f : floats) store.SetFloat(f.key, f.value);
        for (const auto& [key, text] : texts) store.SetString(key, text);
        ASSERT_TRUE(store.Save());
    }
    // Capture starts before the store is built, because loading problems are reported by the
    // constructor.
    LogCapture log;
    FilePrefsStore store(path);
    EXPECT_TRUE(log.Texts(LogKind::Error).empty());
    EXPECT_EQ(store.GetInt("Min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("QualitySettingsLevel", 0), 2);
    // The default 1.0 is not among the saved values, so a key lost on the way cannot pass
    // unnoticed.
    for (const auto& f : floats) EXPECT_TRUE(SameBits(store.GetFloat(f.key, 1.0f), f.value)) << f.key;
    for (const auto& [key, text] : texts) EXPECT_EQ(store.GetString(key, "?"), text) << key;

    // The documented file form.
    auto json = nlohmann::json::parse(ReadAll(path));
    EXPECT_EQ(json["version"], 1);
    EXPECT_EQ(json["values"]["QualitySettingsLevel"], (nlohmann::json{{"int", 2}}));
    EXPECT_EQ(json["values"]["Half"], (nlohmann::json{{"float", 0.5}}));
    // JSON numbers have no NaN, so it is written as a word under the same "float" type name.
    EXPECT_EQ(json["values"]["NaN"], (nlohmann::json{{"float", "NaN"}}));
    EXPECT_EQ(json["values"]["UID"]["string"], "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
}

TEST(FilePrefsStoreTest, MissingFileIsAQuietEmptyStore) {
    TempFolder folder;
    // A first start without a file is a normal state, so neither an error nor a warning may
    // appear.
    LogCapture log;
    FilePrefsStore store(folder.File("never-saved.json"));
    EXPECT_FALSE(store.HasKey("UID"));
    EXPECT_TRUE(log.Texts(LogKind::Error).empty());
    EXPECT_TRUE(log.Texts(LogKind::Warning).empty());
}

TEST(FilePrefsStoreTest, DamagedFileIsMovedAsideAndReported) {
    struct Case {
        const char* name;
        std::string content;
        const char* reason;  // part of the reported text
    };
    // The cases go from the outside in: text that is not JSON, wrong top-level shape or version,
    // entries without exactly one known type, and values that do not suit their type. 2147483648
    // is one above the 32-bit maximum. The 100,000 open brackets must be stopped by the depth
    // limit of 64, since a parser that recursed into each could run out of stack.
    const Case cases[] = {
        {"empty", "", "not JSON"},
        {"truncated", R"({"version":1,"values":{"A":{"int":3})", "not JSON"},
        {"binary", std::string("\x00\xff\xfe garbage", 11), "not JSON"},
        {"array", "[1, 2]", "top level"},
        {"no version", R"({"values":{}})", "version"},
        {"future version", R"({"version":2,"values":{}})", "unknown version 2"},
        {"values not object", R"({"version":1,"values":[]})", "\"values\""},
        {"untyped value", R"({"version":1,"values":{"A":3}})", "value \"A\""},
        {"two types", R"({"version":1,"values":{"A":{"int":1,"float":2}}})", "value \"A\""},
        {"unknown type", R"({"version":1,"values":{"A":{"bool":true}}})", "unknown type \"bool\""},
        {"int as text", R"({"version":1,"values":{"A":{"int":"3"}}})", "not an integer"},
        {"int as fraction", R"({"version":1,"values":{"A":{"int":1.5}}})", "not an integer"},
        {"int too big", R"({"version":1,"values":{"A":{"int":2147483648}}})", "32-bit"},
        {"int too small", R"({"version":1,"values":{"A":{"int":-2147483649}}})", "32-bit"},
        {"float as word", R"({"version":1,"values":{"A":{"float":"lots"}}})", "not a float"},
        {"float beyond range", R"({"version":1,"values":{"A":{"float":1e300}}})", "not a float"},
        {"string as number", R"({"version":1,"values":{"A":{"string":5}}})", "not a string"},
        {"nested too deep", R"({"version":1,"values":{"A":{"string":)" + std::string(100000, '[') + "}}}", "nested deeper than 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::string path = folder.File("prefs.json");
        WriteAll(path, c.content);

        LogCapture log;
        // Loading, moving the damaged file aside and logging all happen in this constructor; no
        // error reaches the caller as an exception.
        FilePrefsStore store(path);
        EXPECT_FALSE(store.HasKey("A"));
        auto errors = log.Texts(LogKind::Error);
        // An assertion, because the next lines read the first entry and need it to exist.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];

        // The damaged bytes are kept, untouched, beside the path; the path itself is free.
        auto aside = folder.Find("prefs.json.broken-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(folder.File(aside[0])), c.content);
        // The damaged file was moved, not copied, so a later save cannot overwrite it.
        EXPECT_FALSE(std::filesystem::exists(path));

        // Saving starts a fresh, loadable file and leaves the kept one alone.
        store.SetInt("A", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(FilePrefsStore(path).GetInt("A", 0), 1);
        EXPECT_EQ(folder.Find("prefs.json.broken-").size(), 1u);
    }
}

TEST(FilePrefsStoreTest, SecondDamagedFileDoesNotOverwriteTheFirst) {
    TempFolder folder;
    std::string path = folder.File("prefs.json");
    WriteAll(path, "first");
    { FilePrefsStore store(path); }
    // The second file breaks right after the first, so the names given to the kept files must
    // differ even within a very short time.
    WriteAll(path, "second");
    { FilePrefsStore store(path); }
    auto aside = folder.Find("prefs.json.broken-");
    ASSERT_EQ(aside.size(), 2u);
    // Folder listings have no promised order, so the two contents are compared as a set.
    std::set<std::string> kept{ReadAll(folder.File(aside[0])), ReadAll(folder.File(aside[1]))};
    EXPECT_EQ(kept, (std::set<std::string>{"first", "second"}));
}

TEST(FilePrefsStoreTest, FailedSaveIsReportedKeepsValuesAndRetries) {
    TempFolder folder;
    std::string blocker = folder.File("blocker");
    // An ordinary file in place of the folder makes the save fail for every user, which removing
    // write permission would not do for root.
    WriteAll(blocker, "a file where the folder should be");
    std::string path = blocker + "/prefs.json";
    FilePrefsStore store(path);
    store.SetInt("Coins", 42);
    {
        LogCapture log;
        EXPECT_FALSE(store.Save());
        auto errors = log.Texts(LogKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    }
    EXPECT_EQ(store.GetInt("Coins", 0), 42);

    // Once the way is clear, the next save writes what the failed one could not.
    std::filesystem::remove(blocker);
    // No value was set since the failed attempt, so the store must still know that it has
    // something unsaved.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(FilePrefsStore(path).GetInt("Coins", 0), 42);
}

TEST(FilePrefsStoreTest, TextThatIsNotUtf8IsRefusedAndSavingStillWorks) {
    TempFolder folder;
    std::string path = folder.File("prefs.json");
    FilePrefsStore store(path);
    store.SetString("Name", "Ok");
    // By default nlohmann::json throws when asked to write text that is not valid UTF-8. A bad key
    // or value let in here would therefore spoil every later save, so it is refused when set.
    LogCapture log;
    store.SetString("Name", "\xff\xfe");
    store.SetString(std::string_view("\xc3", 1), "value");  // a cut-off two-byte sequence
    store.SetInt("\xed\xa0\x80", 1);                      // an encoded surrogate
    EXPECT_EQ(log.Texts(LogKind::Error).size(), 3u);
    // A refused write leaves the earlier value in place.
    EXPECT_EQ(store.GetString("Name", ""), "Ok");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(FilePrefsStore(path).GetString("Name", ""), "Ok");
}

// A save interrupted at any moment (here by SIGKILL from outside) leaves the file holding one
// complete earlier save: never a mix of two, never a damaged file. `make soak` runs the long
// form (DENTIST_KILL_ROUNDS=1000).
TEST(FilePrefsStoreTest, KilledWhileSavingLeavesACompleteSave) {
    TempFolder folder;
    std::string path = folder.File("prefs.json");
    constexpr int keys = 60;
    // Writes one round number into all 62 values, so a mix of two saves would show: round 7 needs
    // "round 7" under each text key and 3.5 under Half.
    auto saveRound = [&](FilePrefsStore& store, int round) {
        store.SetInt("Round", round);
        for (int k = 0; k < keys; ++k) store.SetString("Key" + std::to_string(k), "round " + std::to_string(round));
        store.SetFloat("Half", round * 0.5f);
        return store.Save();
    };
    {
        FilePrefsStore store(path);
        ASSERT_TRUE(saveRound(store, 0));
    }
    // The fixed seed gives the same sequence of delays on each run, though the exact moment of the
    // kill still varies with scheduling.
    std::mt19937 delays(20240331);
    int lastRound = 0;
    const char* rounds = std::getenv("DENTIST_KILL_ROUNDS");
    // Text that is not a number reads as 0 and is raised to one attempt.
    const int attempts = rounds ? std::max(1, std::atoi(rounds)) : 40;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        // The child uses this pipe to say that its first save is done, so that the kill does not
        // come before there is anything to check.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            FilePrefsStore store(path);
            // Continues from the round found on disk. If loading lost the value, counting would
            // start near -1000 and the parent's check for a growing round would fail.
            int round = store.GetInt("Round", -1000);
            // The limit makes the child end by itself should the parent die before killing it.
            for (int n = 0; n < 1'000'000; ++n) {
                // _exit leaves at once, without running the test framework's cleanup or flushing
                // output buffers copied from the parent. The different codes tell a failed save
                // from a failed report.
                if (!saveRound(store, ++round)) ::_exit(2);
                if (n == 0 && ::write(ready[1], "s", 1) != 1) ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        // The parent has closed its own writing end, so poll also wakes up when the child dies
        // early. The signal check below tells that case from a real report.
        pollfd wait{ready[0], POLLIN, 0};
        bool started = ::poll(&wait, 1, 30'000) == 1;  // generous: only a stalled machine misses it
        // Waits up to 30 ms, so the kills land at different points of the save.
        std::this_thread::sleep_for(std::chrono::microseconds(delays() % 30'000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        // The assertions come after the kill, the wait and the close, so a failure leaves no
        // running child or open pipe behind. Waiting first also means the child can no longer
        // touch the file that is read next.
        ASSERT_TRUE(started) << "the saving child never reported its first save";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with status " << status;

        LogCapture log;
        FilePrefsStore store(path);
        ASSERT_TRUE(log.Texts(LogKind::Error).empty()) << log.Texts(LogKind::Error)[0];
        int round = store.GetInt("Round", -1);
        EXPECT_GT(round, lastRound);  // the child's first save completed before it reported it
        for (int k = 0; k < keys; ++k)
            ASSERT_EQ(store.GetString("Key" + std::to_string(k), "?"), "round " + std::to_string(round)) << k;
        // Halves of small whole numbers are exact in a float, so plain equality is enough.
        EXPECT_EQ(store.GetFloat("Half", -1.0f), round * 0.5f);
        // A damaged file would have been moved aside by the load above, so an empty search
        // confirms that the file was whole.
        EXPECT_TRUE(folder.Find("prefs.json.broken-").empty());
        lastRound = round;
    }
}

// ---- the facade ----

TEST(PrefsTest, StaticCallsGoToTheCurrentStore) {
    auto first = std::make_shared<MemoryPrefsStore>();
    Prefs::SetStore(first);
    EXPECT_EQ(Prefs::Store(), first);
    Prefs::SetInt("QualitySettingsLevel", 3);
    Prefs::SetFloat("Volume", 0.5f);
    Prefs::SetString("UID", "id");
    EXPECT_TRUE(Prefs::HasKey("UID"));
    EXPECT_EQ(Prefs::GetInt("QualitySettingsLevel"), 3);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("UID"), "id");
    // Without a default argument, a missing number reads as 0 and missing text as empty.
    EXPECT_EQ(Prefs::GetInt("Missing"), 0);
    EXPECT_EQ(Prefs::GetString("Missing"), "");
    EXPECT_TRUE(Prefs::Save());
    // The memory store counts its saves, which shows that the facade passed the call on once.
    EXPECT_EQ(first->SaveCount(), 1);
    Prefs::DeleteKey("UID");
    EXPECT_FALSE(first->HasKey("UID"));

    // A null store is a caller's mistake; the current store stays.
    EXPECT_THROW(Prefs::SetStore(nullptr), std::invalid_argument);
    EXPECT_EQ(Prefs::Store(), first);

    auto second = std::make_shared<MemoryPrefsStore>();
    Prefs::SetStore(second);
    EXPECT_FALSE(Prefs::HasKey("Volume"));
    Prefs::SetInt("Only", 1);
    // Clears the current store alone; the first store still has its Volume.
    Prefs::DeleteAll();
    EXPECT_FALSE(second->HasKey("Only"));
    EXPECT_TRUE(first->HasKey("Volume"));
    // Leaves a new, empty store in place, so later tests do not see values from this one.
    Prefs::SetStore(std::make_shared<MemoryPrefsStore>());
}

}  // namespace
}  // namespace Engine
