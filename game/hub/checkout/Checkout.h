/*
 * Bills a visit through a controller that makes one line view per billed task, then hands over to
 * the scene controller through the finished event. The scene controller picks a pair of scene name
 * and phrase and ends the scene. The public references and lists are settings that the code tests
 * for null or empty before use, while the private fields hold the state of a bill in progress.
 */
#pragma once
// The checkout after a visit: a bill with one line per treatment (a random price in the
// treatment's range, a sign picture, a check mark), the total with a signature and a voice,
// then a follow-up scene with its phrase. Opened without a finished visit, the scene plays
// the patient's entrance instead.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTask.h"
#include "game/foundation/BaseSceneController.h"
#include "game/scripting/DoableNode.h"

namespace Engine {
class TypeRegistry;
}

namespace Velmora::DentistCabinetPatinets {

// One line of the bill.
class CheckoutEntryView : public Engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetToggleState(bool on);
    void SetSignSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetPriceText(const std::string& text);
    bool toggleShown() const { return m_toggle && m_toggle->IsActiveSelf(); }
    // Gives the text last asked for, which is already empty while a hide node is still clearing
    // the label.
    const std::string& priceText() const { return m_cachedString; }

    Engine::Ref<Engine::Entity> m_toggle;
    Engine::Ref<Engine::Image> m_signImage;
    Engine::Ref<Engine::Text> m_priceText;
    // Optional show and hide steps, in pairs. Without a hide node the matching element is switched
    // off directly.
    Engine::Ref<Doable::DoableNode> m_showToggleNode;
    Engine::Ref<Doable::DoableNode> m_hideToggleNode;
    Engine::Ref<Doable::DoableNode> m_showSignNode;
    Engine::Ref<Doable::DoableNode> m_hideSignNode;
    Engine::Ref<Doable::DoableNode> m_showPriceNode;
    Engine::Ref<Doable::DoableNode> m_hidePriceNode;

private:
    std::shared_ptr<Engine::Sprite> m_cachedSprite;
    std::string m_cachedString;
    // Keeps each node with the handler added to it, so OnDisable can remove exactly those and a
    // later enable does not listen twice.
    std::vector<std::pair<Engine::Ref<Doable::DoableNode>, Engine::Event<>::Handler>> m_listening;
};

struct DentistTaskInfo {
    DentistTaskType taskType = DentistTaskType::BrokenTeeth;
    std::string soundPath;
    // Both ends can be drawn. They are rounded to the nearest whole number first, so 2.6 counts as
    // 3.
    Engine::Vector2 priceRange;  // lowest and highest price, whole numbers
};

class CheckoutController : public Engine::Behaviour {
public:
    void OnDisable() override;

    void PlayAnimation();
    bool GetTaskInfo(DentistTaskType type, DentistTaskInfo& info) const;
    static std::string GetSoundName(const std::string& path) { return ClipSoundName(path); }
    const std::vector<Engine::Ref<CheckoutEntryView>>& lines() const { return m_viewInstances; }
    int total() const { return m_total; }

    // Fires at the end of a bill, and also at once when PlayAnimation finds neither a visit nor a
    // running bill.
    Engine::EventList<> finished;

    Engine::Ref<Engine::Transform> m_parent;
    Engine::Ref<Engine::EntityTemplate> m_viewTemplate;
    Engine::Ref<Engine::Entity> m_signature;
    Engine::Ref<Engine::Text> m_totalPriceText;
    Engine::Ref<Doable::DoableNode> m_finishedNode;
    std::vector<DentistTaskInfo> m_taskInfos;
    // The number of paths sets the highest price that gets a check mark: four paths allow marks up
    // to 5.
    std::vector<std::string> m_priceSoundPaths;
    std::string m_totalPriceSoundPath;
    std::vector<std::shared_ptr<Engine::Sprite>> m_signSprites;

private:
    void BillEntry(size_t entry);
    void WriteTotal();
    void Finish();

    std::vector<Engine::Ref<CheckoutEntryView>> m_viewInstances;
    Vorn::Audio::PlayingSound m_sound;
    Engine::RoutineHandle m_routine;
    // True from the start of a bill until Finish or OnDisable; a voice callback acts only while it
    // is set.
    bool m_running = false;
    // Held across the delayed calls; if the visit goes away, billing stops and the total so far is
    // written.
    Engine::Ref<DentistTask> m_visit;
    // Includes prices whose line could not be made, so it can exceed the sum of the visible lines.
    int m_total = 0;
};

struct ScenePhrasePair {
    std::string sceneName;
    std::string soundPath;
    std::string soundName() const { return ClipSoundName(soundPath); }
    // An empty path means the scene ends without a phrase.
    bool hasSound() const { return !soundPath.empty(); }
};

class DentistCabinetController : public BaseSceneController {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Engine::Ref<CheckoutController> m_checkout;
    Engine::Ref<Doable::DoableNode> m_enterNode;
    Engine::Ref<Doable::DoableNode> m_checkoutNode;
    std::vector<ScenePhrasePair> m_pairs;

private:
    void OnCheckoutFinished();

    Vorn::Audio::PlayingSound m_phrase;
    // Kept from OnEnable so that OnDisable can remove the same listener.
    Engine::EventList<>::Handler m_finishedHandler;
};


}  // namespace Velmora::DentistCabinetPatinets
