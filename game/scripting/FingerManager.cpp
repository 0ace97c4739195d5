/*
 * Lends pooled fingers to tutorials and stops the registered tutorials on request.
 * GetAvaliableFinger makes sure the template is loaded, walks the pool and falls back to
 * CreateNewFinger when no finger is free. Init and UseTemplate also pass the template's skeleton
 * to FingerUtils, so the hint timings follow the template in use. All of this state is static and
 * shared by every caller.
 */
#include "game/scripting/FingerManager.h"

#include <algorithm>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Entity.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/scripting/FingerTutorial.h"
#include "game/scripting/FingerUtils.h"

namespace Vorn_Tutorials {

namespace {

// The skeleton data of the template's SkeletonAnimation, read from its record without making
// an object.
std::shared_ptr<const Engine::SkeletonData> TemplateSkeleton(const Engine::EntityTemplate& prefab) {
    // The first SkeletonAnimation with a string dataPath decides; one without it is passed over
    // and the search goes on.
    for (const auto& entity : prefab.Document().Entities()) {
        for (const auto& component : entity.components) {
            if (!component.type || component.type->name != "SkeletonAnimation") continue;
            for (const auto& field : component.fields)
                if (field.name == "dataPath" && field.value && field.value->is_string())
                    return Engine::SkeletonData::Load(field.value->get<std::string>());
        }
    }
    return nullptr;
}

}  // namespace

void FingerManager::Init() {
    if (initialized) return;
    // Set before loading, so a missing template is logged once and not looked up again on every
    // request for a finger.
    initialized = true;
    fingerList.clear();
    allTutorials.clear();
    fingerPrefab = Engine::Resources::LoadTemplate(kFingerTemplate);
    if (!fingerPrefab) Engine::Log::Error(std::string("The finger template '") + kFingerTemplate + "' is missing: hints show nothing");
    FingerUtils::Init(fingerPrefab ? TemplateSkeleton(*fingerPrefab) : nullptr);
}

void FingerManager::UseTemplate(std::shared_ptr<Engine::EntityTemplate> prefab) {
    // Keeps a later Init from replacing this template with the default one.
    initialized = true;
    fingerPrefab = std::move(prefab);
    fingerList.clear();
    FingerUtils::Init(fingerPrefab ? TemplateSkeleton(*fingerPrefab) : nullptr);
}

Finger* FingerManager::GetAvaliableFinger() {
    Init();
    // The index advances only past a busy finger, because erasing moves the next entry into the
    // same slot. With destroyed, busy, free: the first is erased, busy is then at 0, and free is
    // found at 1.
    for (size_t i = 0; i < fingerList.size();) {
        Finger* finger = fingerList[i].Get();
        if (!finger) {
            fingerList.erase(fingerList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (finger->isAvaliable()) {
            finger->Ocupy();
            return finger;
        }
        ++i;
    }
    return CreateNewFinger();
}

Finger* FingerManager::CreateNewFinger() {
    Init();
    if (!fingerPrefab) return nullptr;
    Engine::Entity* made = Engine::Instantiate(*fingerPrefab);
    Finger* finger = made ? made->GetComponent<Finger>() : nullptr;
    if (!finger) {
        Engine::Log::Error(std::string("The finger template '") + kFingerTemplate + "' has no Finger");
        if (made) Engine::Destroy(made);
        return nullptr;
    }
    fingerList.emplace_back(finger);
    finger->Release();
    finger->Ocupy();
    return finger;
}

void FingerManager::Add(FingerTutorial* tutorial) {
    if (tutorial) allTutorials.push_back(tutorial);
}

void FingerManager::Remove(FingerTutorial* tutorial) {
    allTutorials.erase(std::remove(allTutorials.begin(), allTutorials.end(), tutorial), allTutorials.end());
}

void FingerManager::KillAll() {
    // The loop walks a copy, so an Add or Remove made while tutorials stop cannot invalidate its
    // iterators.
    const auto tutorials = allTutorials;
    allTutorials.clear();
    for (FingerTutorial* tutorial : tutorials)
        if (tutorial) tutorial->Stop();
}

}  // namespace Vorn_Tutorials
