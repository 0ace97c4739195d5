// Text tables: the two layouts and the old sheet, lookups, the fall-back to the main
// language, and tables downloaded from a loopback server and cached.
#include <atomic>
#include <fstream>
#include <thread>

#include "LocalizationTestSupport.h"
#include "framework/scenes/CSVReader.h"
#include "framework/scenes/LocalizationText.h"

namespace SceneTests {
namespace {

using Engine::LogKind;
using Vorn::Language;
using Vorn::Languages;
using Vorn::LocalizationManager;
using Vorn::TextFormat;
using Vorn::Localization::CSVReader;
using Vorn::Localization::LoadableLangText;
using Vorn::Localization::LocalizationText;

// Adds nothing to the base fixture; it names the table tests and gives DownloadedTextsTest a SetUp
// to extend.
class TextTablesTest : public LocalizationFixture {};

TEST_F(TextTablesTest, ParsingTheLayouts) {
    struct Case {
        const char* what;
        std::string document;
        TextFormat format;
        bool parses;
        bool throws;
        size_t entries;
    };
    // Two kinds of failure are kept apart. A malformed or wrongly shaped JSON or XML document
    // throws, while a sheet without the asked language or a format of none returns false and
    // leaves the table empty. An entry without text still counts: the first case holds keys "a"
    // and "b", so it gives 2. The old sheet drops its line with an empty key, so two lines give 1.
    const std::vector<Case> cases{
        {"json", R"({"data":[{"key":"a","text":"A","extra":1},{"key":"b"}],"other":true})", TextFormat::JsonSeveralRoot, true, false, 2},
        {"empty data", R"({"data":[]})", TextFormat::JsonSingleRoot, true, false, 0},
        {"a number as a key", R"({"data":[{"key":5,"text":"x"}]})", TextFormat::JsonSingleRoot, false, true, 0},
        {"data not a list", R"({"data":{"key":"a"}})", TextFormat::JsonSingleRoot, false, true, 0},
        {"malformed json", R"({"data":[)", TextFormat::JsonSingleRoot, false, true, 0},
        {"xml, other elements skipped", R"(<LocalizationText><data><String key="a" text="A"/><Item key="b" text="B"/></data></LocalizationText>)",
         TextFormat::XmlSeveralRoot, true, false, 1},
        {"xml of another root", R"(<Texts><data/></Texts>)", TextFormat::XmlSingleRoot, false, true, 0},
        {"malformed xml", R"(<LocalizationText><data>)", TextFormat::XmlSingleRoot, false, true, 0},
        {"old sheet", "Keys,English,Russian\r\nplay, Play ,Играть\r\n,skipped,x\r\n", TextFormat::Obsolete, true, false, 1},
        {"old sheet without the language", "Keys,Russian\nplay,Играть\n", TextFormat::Obsolete, false, false, 0},
        {"no format", R"({"data":[]})", TextFormat::none, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LocalizationText table;
        // For a throwing case `parses` and `entries` are not looked at, so nothing is promised
        // about the table after an exception.
        if (c.throws) {
            EXPECT_THROW(LocalizationText::TryParse(c.document, c.format, table, "English"), std::runtime_error);
            continue;
        }
        EXPECT_EQ(LocalizationText::TryParse(c.document, c.format, table, "English"), c.parses);
        EXPECT_EQ(table.data.size(), c.entries);
    }
    LocalizationText sheet;
    ASSERT_TRUE(LocalizationText::TryParse("Keys,English\nplay, Play \n", TextFormat::Obsolete, sheet, "English"));
    EXPECT_EQ(sheet("play", ""), "Play") << "cells are trimmed";
}

TEST_F(TextTablesTest, CommaSeparatedSheets) {
    // The input mixes four line ends (CR LF, LF CR, CR and LF) and leaves the last line open. The
    // header gives the column names and the line with an empty first cell is dropped, so five
    // lines make the three rows a, b and c.
    const auto rows = CSVReader::Read("Keys,Count,Ratio,Text\r\n"
                                      "a,12,0.5,\"x, y\"\n\r"
                                      ",1,1,skipped\r"
                                      "b,99999999999,1e3,back\\slash\n"
                                      "c,7");
    ASSERT_EQ(rows.size(), 3u);
    // std::get throws when the variant holds another type, so these lines check the type chosen
    // for a cell as well as its value: 12 is an int32_t, 0.5 a double.
    EXPECT_EQ(std::get<int32_t>(rows[0].at("Count")), 12);
    EXPECT_DOUBLE_EQ(std::get<double>(rows[0].at("Ratio")), 0.5);
    EXPECT_EQ(std::get<std::string>(rows[0].at("Text")), "x, y") << "quoted commas do not split";
    // 99999999999 is past the int32_t maximum of 2147483647, so the cell becomes a double instead
    // of wrapping round or staying text.
    EXPECT_DOUBLE_EQ(std::get<double>(rows[1].at("Count")), 99999999999.0) << "too big for 32 bits";
    EXPECT_EQ(std::get<std::string>(rows[1].at("Text")), "backslash");
    EXPECT_EQ(rows[2].size(), 2u) << "only the columns the line has";
    EXPECT_TRUE(CSVReader::Read("Keys,English").empty());
}

TEST_F(TextTablesTest, LookupsFollowTheLanguageAtOnce) {
    // The format has to be set before Init, which loads the first table. No frame is stepped in
    // between, so the table must be in place when Init returns.
    Settings().locale_text_format = TextFormat::JsonSingleRoot;
    Vorn::Localization::InitLocalization::Init();
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
    EXPECT_EQ(LocalizationManager::GetString("twice"), "first") << "the first entry of a key wins";
    // Clearing here makes the error count below cover the one-argument lookup alone.
    Log().Clear();
    EXPECT_EQ(LocalizationManager::GetString("PLAY_BTN"), "####") << "keys are case-sensitive";
    EXPECT_EQ(Log().ErrorCount(), 0u) << "the key alone asks quietly";
    EXPECT_EQ(LocalizationManager::GetString("missing", "Fallback"), "Fallback");
    // An empty default counts as no default: the result is the same "####" mark that the
    // one-argument lookup gives.
    EXPECT_EQ(LocalizationManager::GetString("missing", ""), "####");
    EXPECT_TRUE(Log().Contains("Text with key 'missing'  does not exist .", LogKind::Error));

    // The listener looks the text up inside the callback, so it records which table was installed
    // at that moment. If the event came before the switch, it would hear "Play".
    std::string heardText;
    struct Listener {
        std::string* out;
        void Heard(Language) { *out = LocalizationManager::GetString("play_btn"); }
    } listener{&heardText};
    Languages::OnLangChange() += Engine::Delegate<void(Language)>::Bind(&listener, &Listener::Heard);
    Languages::SetLanguage(Language::Russian);
    EXPECT_EQ(heardText, "Играть") << "the table is in place when listeners hear the change";
    // The delegate points at a local object, so it is taken off before that object goes out of
    // scope. It is built again from the same object and method to match the one that was added.
    Languages::OnLangChange() -= Engine::Delegate<void(Language)>::Bind(&listener, &Listener::Heard);
}

TEST_F(TextTablesTest, AMissingTableFallsBackToTheMainLanguageOnce) {
    Settings().locale_text_format = TextFormat::XmlSingleRoot;
    // The order matters: the first available language is the main one, which steps in when another
    // has no table.
    Settings().available_languages = {Language::French, Language::German};
    Engine::Platform::State().language = Engine::SystemLanguage::French;
    Vorn::Localization::InitLocalization::Init();
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Jouer");

    // German is available but has no XML table. The loaded language therefore stays French,
    // although the selected one is now German.
    Languages::SetLanguage(Language::German);
    EXPECT_TRUE(Log().Contains("Text file for German not found !", LogKind::Warning));
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::French) << "the main language: the first entry";
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Jouer");

    Settings().available_languages = {Language::English, Language::German};
    // Without this the earlier warning about German would be counted too, and the count below
    // would be 2.
    Log().Clear();
    LocalizationManager::InitLanguageText(Language::English);  // no English XML table either
    EXPECT_EQ(Log().Count("not found !"), 1u) << "the main language does not ask for itself";
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Jouer") << "the previous table stays";
}

// Such a loader ends without calling its callback, so a caller has to watch isDone() and must not
// wait for the callback alone. The three frames leave time for a late call to show itself.
TEST_F(TextTablesTest, UnsupportedFormatsCallNobody) {
    int calls = 0;
    for (TextFormat format : {TextFormat::none, TextFormat::Obsolete}) {
        auto loader = std::make_shared<LoadableLangText>(Vorn::PathInfo{"LanguageText/Text", ""}, format,
                                                         [&](auto, bool, Language) { ++calls; }, Language::English);
        loader->LoadAsync();
        harness->Step(3);
        EXPECT_TRUE(loader->isDone());
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Log().Contains("LoadableLangText are not supported text format Obsolete", LogKind::Error));
}

// Serves /texts/<language>.json; a language can be held until released, or fail.
class TextServer : public LoopbackHost {
public:
    // The handler runs on the server's side while the test steps frames, which is why the counter
    // is atomic and the release flag has a mutex. `held` has neither, so a test sets it before
    // asking for that language.
    TextServer() {
        server_.Get(R"(/texts/(.+)\.json)", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string name = req.matches[1];
            // Counted before any holding or failing, so a held request and a failed one are both
            // in `hits`.
            ++hits;
            if (name == held) {
                std::unique_lock lock(mutex_);
                // The time limit keeps a test that stops early from leaving the request waiting
                // for good. The flag is not reset, so after Release() later requests for the held
                // language pass straight through.
                HoldUntil(lock, std::chrono::seconds(20), [this] { return released_; });
            }
            if (name == "german") {
                res.status = 500;
                res.set_content("broken server", "text/plain");
                return;
            }
            // The text names the requested language, so a lookup shows which file a table came
            // from.
            res.set_content(R"({"data":[{"key":"play_btn","text":"from )" + name + R"("}]})", "application/json");
        });
        Listen();
    }
    // The handler uses members of this class, and those are destroyed before the base destructor
    // runs. The server therefore has to stop here.
    ~TextServer() override { Stop(); }
    void Release() {
        {
            // The waiter checks the flag under the same mutex, so the change cannot fall between
            // its check and its going to sleep.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        Wake();
    }
    std::string Root() const { return Base() + "texts/"; }

    std::atomic<int> hits{0};
    std::string held;

private:
    bool released_ = false;
};

class DownloadedTextsTest : public TextTablesTest {
protected:
    // The server is a member and is already listening when SetUp runs, so its root can go into the
    // settings. The base SetUp comes first, so that these values are set on top of its own.
    void SetUp() override {
        TextTablesTest::SetUp();
        Settings().locale_text_format = TextFormat::JsonSingleRoot;
        Settings().localized_text_path = {server.Root(), ""};
    }
    // Runs one loader to its end, by download or from the cache. `ok` is written from the callback
    // alone and keeps its old value if none comes, so a test gives it the opposite of what it
    // expects.
    std::shared_ptr<LoadableLangText> Load(Language language, bool* ok = nullptr) {
        auto loader = std::make_shared<LoadableLangText>(
            Settings().localized_text_path, TextFormat::JsonSingleRoot,
            [ok](auto, bool success, Language) {
                if (ok) *ok = success;
            },
            language);
        loader->LoadAsync();
        RunUntilServed([&] { return loader->isDone(); });
        harness->Step(2);  // the cache is written the frame after
        return loader;
    }
    // Frames with a little real time each, so the server's thread gets to answer.
    bool RunUntilServed(const std::function<bool()>& condition) {
        // At least 3000 sleeps of a millisecond, about three seconds, before giving up. The
        // condition is asked once more at the end, so the last frame counts too.
        for (int i = 0; i < 3000 && !condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            harness->Step();
        }
        return condition();
    }
    TextServer server;
};

TEST_F(DownloadedTextsTest, ACachedTableNeedsNoRequestAndEachLanguageHasItsFile) {
    bool ok = false;
    auto english = Load(Language::English, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(server.hits, 1);
    ASSERT_TRUE(std::filesystem::exists(english->CachePath()));

    auto again = Load(Language::English, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(server.hits, 1) << "a valid cache file means no request";
    EXPECT_EQ((*again->result)("play_btn", ""), "from english");

    auto russian = Load(Language::Russian, &ok);
    EXPECT_NE(russian->CachePath(), english->CachePath());
    EXPECT_EQ(server.hits, 2);

    const std::string before = english->CachePath();
    // The cache path depends on the application's version as well as on the language, so the file
    // of the former version is not found and a third request goes out.
    Engine::Platform::State().version = "9.9.9";
    EXPECT_NE(before, Load(Language::English)->CachePath()) << "an update downloads again";
    EXPECT_EQ(server.hits, 3);

    // A postfix with a folder in it must not make languages share a file.
    Settings().localized_text_path = {server.Root(), "/table"};
    // These loaders are not started, as the path is known from construction. Naming the file after
    // the last part of the address alone would give "table" for both languages.
    const auto a = std::make_shared<LoadableLangText>(Settings().localized_text_path, TextFormat::JsonSingleRoot, [](auto, bool, Language) {}, Language::English);
    const auto b = std::make_shared<LoadableLangText>(Settings().localized_text_path, TextFormat::JsonSingleRoot, [](auto, bool, Language) {}, Language::Russian);
    EXPECT_NE(a->CachePath(), b->CachePath());
}

TEST_F(DownloadedTextsTest, ABrokenCacheFileIsReplacedAndAFailureWritesNothing) {
    // Built just to learn the cache path; it is not started.
    auto probe = std::make_shared<LoadableLangText>(Settings().localized_text_path, TextFormat::JsonSingleRoot, [](auto, bool, Language) {}, Language::English);
    // The stream is a temporary, closed at the end of this statement, so the broken text is on
    // disk before the load begins.
    std::ofstream(probe->CachePath()) << "{broken";
    bool ok = false;
    auto english = Load(Language::English, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(server.hits, 1);
    // The cache holds the server's answer unchanged, not a table written out anew.
    EXPECT_EQ(*Engine::Platform::ReadFile(english->CachePath()), R"({"data":[{"key":"play_btn","text":"from english"}]})");

    // Set to true so that the check below proves the callback reported the failure.
    ok = true;
    auto german = Load(Language::German, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(german->result, nullptr);
    EXPECT_FALSE(std::filesystem::exists(german->CachePath())) << "an error page is no table";
}

TEST_F(DownloadedTextsTest, AFailedDownloadFallsBackAndALateTableIsNotInstalled) {
    Settings().available_languages = {Language::English, Language::Russian, Language::German};
    Vorn::Localization::InitLocalization::Init();
    ASSERT_TRUE(RunUntilServed([] { return LocalizationManager::loaded_text_lang() == Language::English; }));

    Languages::SetLanguage(Language::German);  // the server fails it
    ASSERT_TRUE(RunUntilServed([&] { return Log().Contains("Text file for German not found !"); }));
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "from english");

    server.held = "russian";
    Languages::SetLanguage(Language::Russian);
    // Gives the Russian request time to go out before the language changes back, so that there is
    // a late answer to ignore.
    harness->Step(5);
    Languages::SetLanguage(Language::English);  // from the cache, at once
    server.Release();
    // English, German and Russian make three requests. The count alone is not enough, since a held
    // request is counted on arrival; the client must also have no transfer left. The frames after
    // this let a finished download reach its callback.
    ASSERT_TRUE(RunUntilServed([&] { return server.hits >= 3 && Engine::Net::HttpClient::Default().ActiveCount() == 0; }));
    harness->Step(3);
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English) << "the Russian table came too late";
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "from english");
}

TEST_F(DownloadedTextsTest, APlainHttpRootIsRefusedNotReadAsAResource) {
    LoadableLangText::allowLoopbackHttpForTests = false;
    bool ok = true;
    // The refusal still ends the loader and reports false through the callback, and it comes
    // before any request, so the server counts none.
    Load(Language::English, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(server.hits, 0);
    EXPECT_TRUE(Log().Contains("refused non-https address", LogKind::Error));
}

}  // namespace
}  // namespace SceneTests
