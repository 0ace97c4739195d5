#pragma once
// Bacteria: played in stages. In each stage a holder slides in with a row of anti-microbe
// instruments (some opened by a rewarded advert); the child picks one and wipes out microbes
// with it. After the stage's number of kills the instrument vanishes, a voice announces the
// next stage and the holder comes back with the next row. The task finishes after the last
// stage, or when the mouth has stayed empty for three checks in a row. A counter shows how many
// microbes are still to go.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/AntiMicrobeInstrument.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/Microbe.h"
#include "game/cabinet/MicrobeSpawner.h"
#include "game/foundation/CameraSpacePosition.h"
#include "game/foundation/PhraseProgress.h"
#include "game/kit/ItemLockType.h"
#include "game/scripting/DoableNode.h"
#include "game/scripting/ScrollRectContentFiller.h"

namespace Velmora {

struct SpriteInstrumentPair {
    std::shared_ptr<Engine::Sprite> sprite;
    // Its root carries an AntiMicrobeInstrument.
    Engine::Ref<Engine::EntityTemplate> template_;
    ItemLockType lockType = ItemLockType::Unlocked;
};

// One stage's row of instruments.
class MicrobeTaskStage : public Engine::Asset {
public:
    using Engine::Asset::Asset;
    std::vector<SpriteInstrumentPair> pairs;
};

}  // namespace Velmora

namespace Velmora::DentistCabinet {

class MicrobesTaskController : public DentistTaskController {
public:
    // The name of the child image of a holder item that shows the lock of a rewarded pair.
    static constexpr const char* kLockImageName = "Lock";

    DentistTaskType taskType() const override { return DentistTaskType::Bacteries; }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts the task from a scene event, without the runner.
    void InitTaskStarted();

    int amountLeft() const { return m_spawner ? m_spawner->activeCount() : 0; }
    int requiredAmount() const { return m_requiredMicrobeCount * static_cast<int>(m_stages.size()); }
    int currentlyKilled() const { return m_currentMicrobeCount; }
    int currentStageIndex() const { return m_currentStageIndex; }
    AntiMicrobeInstrument* instrument() const { return m_instrument.Get(); }

    std::vector<Engine::Ref<MicrobeTaskStage>> m_stages;
    Engine::Ref<CameraSpacePosition> m_shownPoint;
    Engine::Ref<Engine::Entity> m_hiddenPoint;
    Engine::Ref<MicrobeSpawner> m_spawner;
    std::string m_nextStagePhrase;
    Engine::Ref<PhraseProgress> _phrase;
    Engine::Ref<UI::ScrollRectContentFiller> m_instrumentHolder;
    Engine::Ref<Doable::DoableNode> m_showHolderNode;
    Engine::Ref<Doable::DoableNode> m_hideHolderNode;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;

private:
    void FillHolder(int stage);
    void OnHolderShown();
    void OnItemSelected(int index);
    void CreateInstrument(int index);
    Engine::Vector3 ItemWorldPosition(const UI::ScrollRectContentFiller& holder, int index) const;
    void OnAdvertRefused();
    void OnMicrobeKilled(Microbe* microbe);
    void DiscardInstrument();
    void CheckEmptyMouth();
    void StopPhrases();
    void ListenKills(bool listen);
    const SpriteInstrumentPair* Pair(int stage, int index) const;

    Engine::Ref<AntiMicrobeInstrument> m_instrument;
    int m_currentStageIndex = 0;
    int m_currentMicrobeCount = 0;
    int m_requiredMicrobeCount = 0;
    bool m_selected = false;
    // Holder item index -> pair index of the current stage (pairs without a sprite or template
    // get no item).
    std::vector<int> m_itemPairs;
    Vorn::Audio::PlayingSound m_sound;
    Engine::Tween m_soundTween;
    Engine::RoutineHandle m_checkRoutine;
    int m_emptyChecks = 0;
};

// Shows how many microbes of the bacteria task are still to be killed, while the task runs.
class MicrobeCountView : public Engine::Behaviour {
public:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<MicrobesTaskController> m_taskController;
    Engine::Ref<Engine::Text> m_amountText;
    Engine::Ref<Doable::DoableNode> m_showNode;
    Engine::Ref<Doable::DoableNode> m_hideNode;

private:
    void OnTaskStarted();
    void OnTaskCompleted();
    void OnKilled(Microbe* microbe);
    void Follow(bool follow);
    void Refresh();
};

// A bacteria task of the same type with no behaviour of its own: it never finishes by itself.
// A scene lists it after MicrobesTaskController, if at all.
class MicrobeBlastTaskController : public DentistTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::Bacteries; }

    Engine::Ref<MicrobeSpawner> m_spawner;
    Engine::Ref<Doable::DoableNode> m_showHolderNode;
    Engine::Ref<Doable::DoableNode> m_hideHolderNode;
    std::vector<Engine::Ref<Engine::EntityTemplate>> m_microbeInstances;
    int m_currentMicrobeCount = 0;
    int m_requiredMicrobeCount = 0;
};

}  // namespace Velmora::DentistCabinet
