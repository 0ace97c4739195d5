/*
 * Reports authoring mistakes in a scene as text entries, without changing the scene. It pools the
 * jaws, teeth and photo panels found under the roots, then holds the photo sets of the jaws
 * against the pooled teeth and panels. Findings are appended to the caller's list, so one pass can
 * show several mistakes at once.
 */
#include "game/minigames/toothscanner/ToothScannerContentCheck.h"

#include <set>

#include "engine/core/Entity.h"
#include "game/minigames/toothscanner/ToothScanner.h"

namespace Velmora::ToothScanner {

namespace {
template <class T>
std::vector<T*> All(const std::vector<Engine::Entity*>& roots) {
    std::vector<T*> found;
    for (Engine::Entity* root : roots)
        for (T* item : root->GetComponentsInChildren<T>(true)) found.push_back(item);
    return found;
}
}  // namespace

void CheckToothScannerScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                             std::vector<Engine::DataError>& problems) {
    const std::vector<Teeth*> jaws = All<Teeth>(roots);
    // A scene without a jaw is taken for some other scene and gets no report, even if it holds a
    // panel.
    if (jaws.empty()) return;
    std::set<int> teeth;
    for (ToothXray* tooth : All<ToothXray>(roots)) teeth.insert(tooth->_indexToothXray);
    const std::vector<PanelTeeth*> panels = All<PanelTeeth>(roots);
    auto problem = [&](const std::string& text) { problems.push_back({file, "", "tooth scanner: " + text}); };
    if (panels.empty()) problem("no photo panel takes the photos");
    for (PanelTeeth* panel : panels)
        if (static_cast<int>(panel->_listPanelTooth.size()) < PanelTeeth::kPhotosToFinish)
            problem("the photo panel has fewer than three frames");
    for (Teeth* jaw : jaws) {
        if (jaw->_listPhotoPlaces.empty()) problem("no photo set arms a tooth");
        for (size_t s = 0; s < jaw->_listPhotoPlaces.size(); ++s) {
            const std::vector<int>& set = jaw->_listPhotoPlaces[s].listIndexPhotoPlace;
            const std::string name = "photo set " + std::to_string(s);
            if (set.size() < static_cast<size_t>(Teeth::kTeethPerSet)) {
                problem(name + " names fewer than three teeth");
                continue;
            }
            // The first kTeethPerSet entries are checked and later ones ignored. The size test
            // above must come first, or the end iterator would run past a short set. A set of 4,
            // 4, 7 leaves two distinct teeth and is reported.
            std::set<int> distinct(set.begin(), set.begin() + Teeth::kTeethPerSet);
            if (distinct.size() < static_cast<size_t>(Teeth::kTeethPerSet)) problem(name + " names one tooth twice");
            for (int index : distinct) {
                if (!teeth.contains(index)) problem(name + " names tooth " + std::to_string(index) + ", which the jaw lacks");
                // The negative test comes before the cast, which would turn -1 into a huge index.
                // A photo missing from two panels is reported twice.
                for (PanelTeeth* panel : panels)
                    if (index < 0 || static_cast<size_t>(index) >= panel->_listToothPhotos.size() ||
                        panel->_listToothPhotos[static_cast<size_t>(index)] == nullptr)
                        problem("tooth " + std::to_string(index) + " has no photo");
            }
        }
    }
}

}  // namespace Velmora::ToothScanner
