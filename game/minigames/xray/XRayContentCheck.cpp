/*
 * Compares what an x-ray scene announces with what can be tapped in it, and appends a text entry
 * per mismatch. For the sequencers it finds, it checks that the photo list and the count list are
 * equally long, that there are photos enough for the counter, and that the counts match the teeth.
 * Skipping index 0 mirrors LevelController, which discards that entry before showing anything.
 */
#include "game/minigames/xray/XRayContentCheck.h"

#include <set>

#include "engine/core/Entity.h"
#include "game/minigames/xray/XRayDifferences.h"

namespace Velmora::XRay {

int FindableDifferences(const PhotoController& photo) {
    std::set<const BadTooth*> counted;
    int differences = 0;
    for (const Engine::Ref<BadTooth>& ref : photo._badToothList) {
        const BadTooth* tooth = ref.Get();
        if (tooth == nullptr || tooth->isOriginal || counted.contains(tooth)) continue;
        counted.insert(tooth);
        // Marking the twin keeps it from counting when the loop reaches it later. With A linked to
        // B and both listed, A adds one and B is skipped. The link is read from the tooth met
        // first, so a B listed first without a link back makes two.
        if (const BadTooth* twin = tooth->_cloneBadPart.Get()) counted.insert(twin);
        ++differences;
    }
    return differences;
}

void CheckXRayScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                     std::vector<Engine::DataError>& problems) {
    auto problem = [&](const std::string& text) { problems.push_back({file, "", "x-ray differences: " + text}); };
    for (Engine::Entity* root : roots) {
        for (LevelController* sequencer : root->GetComponentsInChildren<LevelController>(true)) {
            if (sequencer->_levels.size() != sequencer->_counterBadsTeeth.size())
                problem(std::to_string(sequencer->_levels.size()) + " photos but " +
                        std::to_string(sequencer->_counterBadsTeeth.size()) + " counts of differences");
            // Without a counter the check assumes 3, the default of _numberLevels, and so asks for
            // four photos.
            const CounterScript* counter = sequencer->_counterScript.Get();
            // The first photo is dropped unseen: one more than the photos to solve.
            const size_t needed = static_cast<size_t>(counter != nullptr ? counter->_numberLevels : 3) + 1;
            if (sequencer->_levels.size() < needed)
                problem("the game needs " + std::to_string(needed) + " photos (the first is never shown), it has " +
                        std::to_string(sequencer->_levels.size()));
            // The lists may differ in length, which was reported above, so the loop stops at the
            // shorter one.
            for (size_t i = 1; i < sequencer->_levels.size() && i < sequencer->_counterBadsTeeth.size(); ++i) {
                const PhotoController* photo = sequencer->_levels[i].Get();
                if (photo == nullptr) {
                    problem("photo " + std::to_string(i) + " is missing");
                    continue;
                }
                const int findable = FindableDifferences(*photo);
                if (findable != sequencer->_counterBadsTeeth[i])
                    problem("photo \"" + photo->GetEntity().GetName() + "\" announces " +
                            std::to_string(sequencer->_counterBadsTeeth[i]) + " differences but has " + std::to_string(findable));
            }
        }
    }
}

}  // namespace Velmora::XRay
