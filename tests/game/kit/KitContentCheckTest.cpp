// The content checker's rules for a suitcase scene, on a small content folder written for the
// test: a key missing from the item database, an item with more skins than the list has
// places, and a visit with more instrument buttons than the suitcase has rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ContentChecker.h"
#include "game/kit/KitContentCheck.h"
#include "tests/game/kit/KitTestSupport.h"

namespace {

namespace fs = std::filesystem;

// The whole project folder is written to disk because CheckContent takes a path. The process id in
// its name keeps test processes running at the same time out of each other's files.
TEST(KitContentCheck, UnknownKeysOverlongItemsAndVisitsBeyondTheRowsAreReported) {
    KitTests::RegisterTypesOnce();
    const fs::path folder = fs::temp_directory_path() / ("kit-checks-" + std::to_string(::getpid()));
    fs::create_directories(folder / "Scenes");
    fs::create_directories(folder / "Resources" / "Visits");
    std::ofstream(folder / "Scenes" / "build.json") << R"({"scenes": ["InitScene"]})";
    std::ofstream(folder / "Scenes" / "InitScene.scene.json") << R"({"entities": [
      {"id": 1, "name": "Suitcase", "components": [{"type": "SuitCaseCollect.SkinController", "fields": {
         "m_skinManager": {"ref": 2, "component": "SuitCaseCollect.InstrumentSkinManager"},
         "m_itemPairs": [{"taskType": "Caries", "key": "instruments/drill"}, {"taskType": "BlackTeeth", "key": "instruments/nipers"},
                         {"taskType": "YellowTeeth", "key": "instruments/spray"}]}}]},
      {"id": 2, "name": "List", "components": [{"type": "SuitCaseCollect.InstrumentSkinManager", "fields": {
         "m_listGridComponent": [{"ref": 3}, {"ref": 4}]}}]},
      {"id": 3, "name": "Row0"}, {"id": 4, "name": "Row1"}
    ]})";
    // Spray's two skins just fit the two places and must not be reported; drill's three go one
    // beyond. The nippers' key used by the scene is left out entirely, which gives the unknown
    // key.
    std::ofstream(folder / "Resources" / "Item Database.asset.json") << R"({"type": "ItemDatabase", "fields": {"m_entries": [
      {"m_key": "instruments/spray", "m_skins": [{"m_lockType": "Unlocked"}, {"m_lockType": "Unlocked"}]},
      {"m_key": "instruments/drill", "m_skins": [{"m_lockType": "Unlocked"}, {"m_lockType": "Unlocked"}, {"m_lockType": "Rewarded"}]}]}})";
    // Five entries, four of them with an instrument: rows 0, 0, 2, 1.
    std::ofstream(folder / "Resources" / "Visits" / "Long.asset.json") << R"({"type": "DentistTask", "fields": {"m_tasks": [
      {"type": "Caries"}, {"type": "BlackTeeth"}, {"type": "YellowTeeth"}, {"type": "Caries"}, {"type": "BrokenTeeth"}]}})";
    // This visit is the counterpart that must pass: three buttons fill no more than the two rows
    // the suitcase has.
    std::ofstream(folder / "Resources" / "Visits" / "Short.asset.json") << R"({"type": "DentistTask", "fields": {"m_tasks": [
      {"type": "Caries"}, {"type": "YellowTeeth"}, {"type": "Caries"}]}})";

    const auto problems = Engine::CheckContent(folder.string());
    std::string all;
    // The problems are joined into one text so that their order does not matter and a failed check
    // can print all of them.
    for (const auto& p : problems) all += p.ToString() + "\n";
    EXPECT_NE(all.find("suitcase key \"instruments/nipers\" is not in the item database"), std::string::npos) << all;
    EXPECT_NE(all.find("item \"instruments/drill\" has 3 skins but the suitcase list has places for 2"), std::string::npos) << all;
    EXPECT_NE(all.find("visit \"Visits/Long\" needs 3 rows of instrument buttons but the suitcase has 2"), std::string::npos) << all;
    EXPECT_EQ(all.find("Visits/Short"), std::string::npos) << "two rows hold three buttons";
    // The exact count catches what the searches above cannot: a fourth report, or the same one
    // given twice.
    EXPECT_EQ(problems.size(), 3u) << all;
    fs::remove_all(folder);
}

TEST(KitContentCheck, TheRowsOfAVisitFollowThePlacementOfTheButtons) {
    struct Case {
        int entries, buttons, rows;
    };
    // The rows do not follow from the number of buttons alone. Three buttons among six entries
    // need three rows, while the visit above with three buttons among three entries fits in two.
    // Five and seven full entries both need three, eight need four, and no buttons need none.
    for (const Case& c : {Case{4, 4, 2}, Case{5, 5, 3}, Case{7, 7, 3}, Case{8, 8, 4}, Case{9, 9, 4}, Case{6, 3, 3}, Case{3, 0, 0}})
        EXPECT_EQ(Velmora::Kit::RowsNeeded(c.entries, c.buttons), c.rows) << c.entries << " entries, " << c.buttons << " buttons";
}

}  // namespace
