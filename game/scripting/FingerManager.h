#pragma once
// The finger pool. Fingers are ordinary objects at the scene root, made from the template
// "FingerTutorial/Prefabs/FingerPrefab" and destroyed with their scene; the pool drops their
// entries at its next search.
#include <memory>
#include <vector>

#include "engine/core/EntityTemplate.h"
#include "game/scripting/Finger.h"

namespace Vorn_Tutorials {

class FingerTutorial;

class FingerManager {
public:
    static constexpr const char* kFingerTemplate = "FingerTutorial/Prefabs/FingerPrefab";

    // A free finger, taken (not available); a new one when none is free.
    static Finger* GetAvaliableFinger();
    static Finger* CreateNewFinger();
    static void Add(FingerTutorial* tutorial);
    static void Remove(FingerTutorial* tutorial);
    static void KillAll();
    // Loads the template (once) and reads the animation lengths from its skeleton.
    static void Init();
    // Uses another finger template from now on, reading its lengths again (tests, demos).
    static void UseTemplate(std::shared_ptr<Engine::EntityTemplate> prefab);
    static size_t FingerCount() { return fingerList.size(); }

private:
    static inline bool initialized = false;
    static inline std::shared_ptr<Engine::EntityTemplate> fingerPrefab;
    static inline std::vector<Engine::Ref<Finger>> fingerList;
    static inline std::vector<FingerTutorial*> allTutorials;
};

}  // namespace Vorn_Tutorials
