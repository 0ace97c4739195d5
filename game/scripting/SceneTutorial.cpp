/*
 * Counts idle time and shows a finger over the listed objects when it runs out. Each update either
 * resets the timer or adds to it; at the limit the NeedHelp event carries the list to WhereToTap,
 * which turns the live targets into steps of a new FingerTutorial. While that plays, its update
 * callback watches for input and hides the finger. Both components sit on the same entity, since
 * each looks the other up there.
 */
#include "game/scripting/SceneTutorial.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/scripting/FingerHints.h"
#include "game/scripting/FingerManager.h"

namespace {

bool AnyInput() {
    // The release frame counts as input too, so idle time starts after the finger has lifted.
    return Engine::Input::GetMouseButtonDown(0) || Engine::Input::GetMouseButton(0) ||
           Engine::Input::GetMouseButtonUp(0) || Engine::Input::TouchCount() > 0;
}

}  // namespace

void BaseSceneTutorial::Awake() {
    // Adds the listener if the entity has none, so a request has someone to answer it.
    if (!GetEntity().GetComponent<WhereToTap>()) GetEntity().AddComponent<WhereToTap>();
}

void BaseSceneTutorial::AskForHelp(const Targets& transforms, bool once, float scale, WhereToTapType type) {
    if (NeedHelp) NeedHelp.Invoke(transforms, once, scale, type);
}

void BaseSceneTutorial::CreateListIfEmpty() {
    if (!transformsToHelp) transformsToHelp = std::make_unique<Targets>();
}

void BaseSceneTutorial::HelpOnIdle() {
    // An empty or missing list holds the timer at zero, so the first object added gets the full
    // wait. With a limit of 5 and frames of 0.5 s, help is asked for on the tenth idle frame and
    // again ten frames later.
    if (!transformsToHelp || !isAllowHelp || AnyInput() || transformsToHelp->empty()) {
        idleTime = 0.0f;
        return;
    }
    idleTime += Engine::Time::DeltaTime();
    if (idleTime < timeToShowHelp) return;
    idleTime = 0.0f;
    AskForHelp(*transformsToHelp, showOnce, scaleMult, tapType);
}

// Null entries are skipped and duplicates kept. With `clearList` an input without usable entries
// still empties the list.
void BaseSceneTutorial::AddObjectsToHelp(const std::vector<Engine::Transform*>& transforms, bool clearList) {
    CreateListIfEmpty();
    if (clearList) transformsToHelp->clear();
    for (Engine::Transform* t : transforms)
        if (t) transformsToHelp->emplace_back(t);
}

void BaseSceneTutorial::AddObjectsToHelp(Engine::Transform* transform, bool clearList) {
    AddObjectsToHelp(std::vector<Engine::Transform*>{transform}, clearList);
}

void BaseSceneTutorial::AddObjectsToHelp(const std::vector<Engine::Entity*>& objects, bool clearList) {
    std::vector<Engine::Transform*> transforms;
    for (Engine::Entity* e : objects)
        if (e) transforms.push_back(&e->GetTransform());
    AddObjectsToHelp(transforms, clearList);
}

void BaseSceneTutorial::AddObjectsToHelp(Engine::Entity* object, bool clearList) {
    AddObjectsToHelp(std::vector<Engine::Entity*>{object}, clearList);
}

// Removes each duplicate of a transform. A null argument matches nothing, so references whose
// object is gone stay listed; the hint skips them.
void BaseSceneTutorial::RemoveObjectFromHelp(const std::vector<Engine::Transform*>& transforms) {
    if (!transformsToHelp) return;
    for (Engine::Transform* t : transforms)
        transformsToHelp->erase(std::remove_if(transformsToHelp->begin(), transformsToHelp->end(),
                                               [t](const Engine::Ref<Engine::Transform>& r) { return t && r.Get() == t; }),
                                transformsToHelp->end());
}

void BaseSceneTutorial::RemoveObjectFromHelp(Engine::Transform* transform) {
    RemoveObjectFromHelp(std::vector<Engine::Transform*>{transform});
}

void BaseSceneTutorial::RemoveObjectFromHelp(const std::vector<Engine::Entity*>& objects) {
    std::vector<Engine::Transform*> transforms;
    for (Engine::Entity* e : objects)
        if (e) transforms.push_back(&e->GetTransform());
    RemoveObjectFromHelp(transforms);
}

void BaseSceneTutorial::RemoveObjectFromHelp(Engine::Entity* object) {
    RemoveObjectFromHelp(std::vector<Engine::Entity*>{object});
}

BaseSceneTutorial* WhereToTap::GetSceneController() {
    if (!sceneController) sceneController = GetEntity().GetComponent<BaseSceneTutorial>();
    return sceneController.Get();
}

void WhereToTap::Start() {
    // The pool loads the finger and reads its lengths now rather than at the first hint.
    Vorn_Tutorials::FingerManager::Init();
    if (BaseSceneTutorial* controller = GetSceneController())
        controller->NeedHelp += decltype(controller->NeedHelp)::Callback::Bind(this, &WhereToTap::SceneController_NeedHelp);
}

void WhereToTap::OnDestroy() { finger.reset(); }

std::shared_ptr<Vorn_Tutorials::TutorialPrimitiveBase> WhereToTap::CreateTip(WhereToTapType type,
                                                                             const Engine::Transform& transform) {
    switch (type) {
        case WhereToTapType::Tap: return std::make_shared<Vorn_Tutorials::Tap>(transform, false);
        case WhereToTapType::Wipe: return std::make_shared<Vorn_Tutorials::Wipe>(transform);
    }
    throw std::invalid_argument("Nothing to create, check CreateTip switch statement.");
}

void WhereToTap::SceneController_NeedHelp(const BaseSceneTutorial::Targets& transforms, bool showOnce, float scaleMult,
                                          WhereToTapType type) {
    std::vector<Vorn_Tutorials::FingerTutorial::Step> steps;
    for (const auto& t : transforms) {
        if (!t) continue;
        auto step = CreateTip(type, *t);
        // A lone target loops its own step and the tutorial loops as well; with two targets each
        // step plays through once and the 1000 loops below repeat the pair. With `showOnce`
        // neither is set.
        if (transforms.size() <= 1 && !showOnce) step->SetLoops(-1, Engine::LoopType::Restart);
        steps.push_back(step);
    }
    // Runs even when no step was built, so a request with no live target takes the old finger
    // away.
    if (finger) finger->Stop();
    finger.reset();
    if (steps.empty()) return;
    finger = std::make_unique<Vorn_Tutorials::FingerTutorial>(std::move(steps));
    finger->OnUpdate([this] { Check(); });
    if (scaleMult != 1.0f && finger->finger())
        finger->finger()->GetEntity().GetTransform().SetLocalScale({scaleMult, scaleMult, scaleMult});
    if (!showOnce) finger->SetLoops(1000);
    finger->Play();
}

void WhereToTap::Check() {
    // Hides instead of resetting, because this runs inside the finger's own update and a reset
    // would destroy it mid-call.
    if (finger && AnyInput() && finger->IsPlaying()) finger->Hide();
}
