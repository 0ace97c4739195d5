#include "game/cabinet/PatientLoader.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"

namespace Velmora {

void PatientLoader::Start() {
    if (m_skinDatas.empty()) {
        // No look to draw: the skeleton keeps its authored skin.
        Engine::Log::Warning(GetEntity().GetName() + ": the patient lists no look");
        return;
    }
    // Every look of the list can be drawn.
    const PatientSkinData* drawn = m_skinDatas[Engine::Random::Index(m_skinDatas.size())].Get();
    const PersonType fallback = drawn ? drawn->person() : PersonType::china;
    // A look of another kind (the main menu's family) reads as none.
    const PersonType person = Vorn::BufferManager::GetVar<PersonType>(Constants::personKey, fallback);
    if (person == fallback) Vorn::BufferManager::SetVar(Constants::personKey, person);
    PatientSkinData* entry = nullptr;
    for (const auto& data : m_skinDatas)
        if (data && data->person() == person) {
            entry = data.Get();
            break;
        }
    if (!entry) return;
    if (Engine::SkeletonAnimation* animation = m_skelAnim.Get())
        if (Engine::Skeleton* skeleton = animation->GetSkeleton()) {
            if (!skeleton->SetSkin(entry->skin()))
                Engine::Log::Warning(GetEntity().GetName() + ": the skeleton has no skin '" + entry->skin() + "'");
            skeleton->SetToSetupPose();
        }
    if (Engine::SpriteRenderer* body = m_bodyRenderer.Get())
        entry->GetBodySprite([body](std::shared_ptr<Engine::Sprite> sprite) { body->SetSprite(std::move(sprite)); });
    m_current = entry;
}

}  // namespace Velmora
