/*
 * Checks the authored content behind a suitcase scene and appends one problem for each mismatch,
 * without changing the content. CheckSuitcaseScenes gathers the controllers, compares the skin
 * counts of the database with the sizing entry, then checks each controller's keys and its rows.
 * The visits come from AuthoredVisits, which scans the resources folder, and RowsNeeded replays
 * the button placement to tell how many rows each one fills.
 */
#include "game/kit/KitContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Entity.h"
#include "engine/core/Resources.h"
#include "game/cabinet/DentistTask.h"
#include "game/kit/SkinController.h"

namespace Velmora::Kit {

namespace {

// Every visit authored below the resources folder, by path.
std::vector<std::pair<std::string, std::shared_ptr<DentistTask>>> AuthoredVisits() {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::shared_ptr<DentistTask>>> visits;
    const fs::path root(Engine::Resources::Root());
    std::error_code error;
    const std::string ending = ".asset.json";
    // A folder that can't be read ends the walk instead of throwing, and the visits found so far
    // are kept.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The length test comes first because the subtraction after it would wrap around for a
        // name shorter than the ending.
        if (!it->is_regular_file() || name.size() <= ending.size() ||
            name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        std::ifstream in(it->path());
        std::stringstream text;
        text << in.rdbuf();
        // A cheap text test that spares loading every asset; the typed load below still decides
        // whether the file is a visit.
        if (text.str().find("\"DentistTask\"") == std::string::npos) continue;
        std::string path = fs::relative(it->path(), root).generic_string();
        // Resource paths carry no ending: "visits/first.asset.json" is loaded as "visits/first".
        path.resize(path.size() - ending.size());
        if (auto visit = Engine::Resources::Load<DentistTask>(path)) visits.emplace_back(path, visit);
    }
    // Directory order is unspecified, so sorting keeps the problems in the same order on every
    // run.
    std::sort(visits.begin(), visits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return visits;
}

}  // namespace

// Two buttons fill a row, but with 5 or more entries the third button goes to row 2 before row 1
// is filled. Five entries with five buttons take rows 0, 0, 2, 1, 1, so 3 rows; four entries with
// three buttons take 0, 0, 1, so 2 rows.
int RowsNeeded(int entries, int buttons) {
    int num = 0, grid = 0, rows = 0;
    bool first = true;
    for (int i = 0; i < buttons; ++i) {
        if (num == 2) {
            num = 0;
            ++grid;
        }
        int row = grid;
        if (entries >= 5 && grid == 1 && first) {
            first = false;
            row = 2;
            // The moved button isn't counted, so row 1 still receives two buttons after it.
            num = 0;
        } else {
            ++num;
        }
        // Rows aren't visited in rising order, so the highest one is kept rather than the last.
        rows = std::max(rows, row + 1);
    }
    return rows;
}

void CheckSuitcaseScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                         std::vector<Engine::DataError>& problems) {
    std::vector<SuitCaseCollect::SkinController*> controllers;
    for (Engine::Entity* root : roots)
        for (auto* controller : root->GetComponentsInChildren<SuitCaseCollect::SkinController>(true))
            controllers.push_back(controller);
    // Leaves before the database is loaded and the folder is scanned, as a scene without a
    // controller needs neither.
    if (controllers.empty()) return;
    auto database = Engine::Resources::Load<ItemDatabase>(ItemDatabase::instance_name);
    if (!database) {
        problems.push_back({file, "", "the suitcase has no item database (Resources/Item Database.asset.json)"});
        return;
    }
    // May be null: the skin counts are then not compared, and the gap is reported below for each
    // controller that builds a button list.
    const ItemEntry* sizing = database->FindEntry(SuitCaseCollect::InstrumentSkinManager::kSizingKey);
    for (const ItemEntry& entry : database->m_entries)
        if (sizing && entry.variantsLength() > sizing->variantsLength())
            problems.push_back({file, "", "item \"" + entry.key() + "\" has " + std::to_string(entry.variantsLength()) +
                                              " skins but the suitcase list has places for " +
                                              std::to_string(sizing->variantsLength()) + " (as many as \"" +
                                              sizing->key() + "\")"});
    const auto visits = AuthoredVisits();
    for (SuitCaseCollect::SkinController* controller : controllers) {
        for (const auto& pair : controller->m_itemPairs)
            if (!database->FindEntry(pair.key))
                problems.push_back({file, "", "suitcase key \"" + pair.key + "\" is not in the item database"});
        SuitCaseCollect::InstrumentSkinManager* list = controller->m_skinManager.Get();
        // Without a list or its buttons there are no rows to measure, so only the keys of this
        // controller are checked.
        if (!list || !controller->m_createInstrumentShadows) continue;
        if (!sizing)
            problems.push_back({file, "", std::string("the item database has no \"") +
                                              SuitCaseCollect::InstrumentSkinManager::kSizingKey +
                                              "\" entry to size the suitcase list by"});
        const int rows = static_cast<int>(list->m_listGridComponent.size());
        for (const auto& [path, visit] : visits) {
            int buttons = 0;
            for (int i = 0; i < visit->taskCount(); ++i)
                if (!controller->GetKeyByType(visit->GetTask(i).type).empty()) ++buttons;
            // Tasks without an instrument key get no button but still count as entries, which can
            // change the layout: 3 buttons need 3 rows in a visit of 5 tasks, but 2 rows in a
            // visit of 4.
            const int needed = RowsNeeded(visit->taskCount(), buttons);
            if (needed > rows)
                problems.push_back({file, "", "visit \"" + path + "\" needs " + std::to_string(needed) +
                                                  " rows of instrument buttons but the suitcase has " +
                                                  std::to_string(rows)});
        }
    }
}

}  // namespace Velmora::Kit
