/*
 * Gathers the pharmacy panels, instruments, microbes and gum spots of one scene, then tests
 * whether its games can be played to the end. Both kinds of panel are compared with the same
 * microbe count, but each kind looks for its own instrument components. Problems are appended to
 * the caller's list under the given file and the checks go on, so one pass can report several. A
 * scene with neither kind of panel adds nothing.
 */
#include "game/minigames/pharmacy/PharmacyContentCheck.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "game/cabinet/Gingivitis.h"
#include "game/minigames/pharmacy/MicrobePharmacy.h"

namespace Velmora::MicrobePharmacy {

namespace {
const char* Name(TypeMicrobeInstrument type) {
    switch (type) {
        case TypeMicrobeInstrument::Spray: return "Spray";
        case TypeMicrobeInstrument::Pistol: return "Pistol";
        case TypeMicrobeInstrument::Pipette: return "Pipette";
        case TypeMicrobeInstrument::CottonSwab: return "CottonSwab";
    }
    // Reached when the value matches none of the four enumerators, so a message can still be built
    // from it.
    return "?";
}
}  // namespace

void CheckMicrobePharmacyScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                                std::vector<Engine::DataError>& problems) {
    std::vector<PanelMicrobeInstruments*> panels;
    std::vector<SelectMicrobeInstrument*> instruments;
    std::vector<PharmacyInstruments*> swabPanels;
    std::vector<SelectPharmacyInstrument*> swabInstruments;
    size_t microbes = 0;
    size_t spots = 0;
    // Totals over all roots are complete before any check runs, because a panel and the
    // instruments or microbes it needs may sit under different roots.
    for (Engine::Entity* root : roots) {
        for (auto* p : root->GetComponentsInChildren<PanelMicrobeInstruments>(true)) panels.push_back(p);
        for (auto* i : root->GetComponentsInChildren<SelectMicrobeInstrument>(true)) instruments.push_back(i);
        for (auto* p : root->GetComponentsInChildren<PharmacyInstruments>(true)) swabPanels.push_back(p);
        for (auto* i : root->GetComponentsInChildren<SelectPharmacyInstrument>(true)) swabInstruments.push_back(i);
        microbes += root->GetComponentsInChildren<Microbe>(true).size();
        spots += root->GetComponentsInChildren<Gingivitis>(true).size();
    }
    auto problem = [&](const std::string& text) { problems.push_back({file, "", "anti-microbe instruments: " + text}); };
    for (PanelMicrobeInstruments* panel : panels) {
        const auto& stages = panel->_typeMicrobesInstrument;
        const auto end = std::find(stages.begin(), stages.end(), panel->_endType);
        if (end == stages.end()) {
            problem(std::string("the end type ") + Name(panel->_endType) + " is no stage: the task never finishes");
            // The stage count and the loop below both rely on `end` pointing at a real stage, so
            // this panel's other checks are skipped.
            continue;
        }
        if (panel->_numMicrobes < 1) problem("a stage must ask for at least one death");
        // Counts the end stage itself: with stages Spray, Pistol, Pipette and end type Pipette the
        // index is 2, giving 3 stages, and 4 deaths each need 12 microbes. If the end type is
        // listed twice, the first one counts.
        const size_t stagesToEnd = static_cast<size_t>(end - stages.begin()) + 1;
        // Clamped at 0 because a negative count cast to size_t would turn into a huge demand.
        const size_t needed = stagesToEnd * static_cast<size_t>(std::max(panel->_numMicrobes, 0));
        if (microbes < needed)
            problem(std::to_string(stagesToEnd) + " stages of " + std::to_string(panel->_numMicrobes) + " deaths need " +
                    std::to_string(needed) + " microbes, the scene has " + std::to_string(microbes));
        // The end stage is included; stages listed after it need no instrument.
        for (auto stage = stages.begin(); stage <= end; ++stage) {
            const bool has = std::any_of(instruments.begin(), instruments.end(),
                                         [&](const SelectMicrobeInstrument* i) { return i->_typeInstrument == *stage; });
            if (!has) problem(std::string("no instrument serves the ") + Name(*stage) + " stage");
        }
    }
    // The spray and swab panel: the spray's quota is met on microbes, the swab's on gum spots,
    // each by an instrument of its type, and one quota at least ends the game.
    for (PharmacyInstruments* panel : swabPanels) {
        if (panel->_quantityMicrobe <= 0 && panel->_quantityGingivitis <= 0)
            problem("the spray and swab panel has no quota: the game never ends");
        const struct {
            TypeMicrobeInstrument type;
            int quota;
            size_t supply;
            const char* what;
        } quotas[] = {{TypeMicrobeInstrument::Spray, panel->_quantityMicrobe, microbes, "microbes"},
                      {TypeMicrobeInstrument::CottonSwab, panel->_quantityGingivitis, spots, "gum spots"}};
        for (const auto& q : quotas) {
            // A quota of zero or less asks for neither supply nor instrument, and skipping it
            // keeps the cast below on positive numbers.
            if (q.quota <= 0) continue;
            if (q.supply < static_cast<size_t>(q.quota))
                problem(std::string("the ") + Name(q.type) + " quota of " + std::to_string(q.quota) + " needs as many " + q.what +
                        ", the scene has " + std::to_string(q.supply));
            // A SelectMicrobeInstrument of the same type does not count here.
            const bool has = std::any_of(swabInstruments.begin(), swabInstruments.end(),
                                         [&](const SelectPharmacyInstrument* i) { return i->_typeInstrument == q.type; });
            if (!has) problem(std::string("no instrument serves the ") + Name(q.type) + " quota");
        }
    }
}

}  // namespace Velmora::MicrobePharmacy
