/*
 * Looks for the first available skin whose type equals the buffered look and applies it to the
 * skeleton and the body sprite; with no match both keep what they had.
 */
#include "game/kit/SetSkeletonSkin.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "framework/core/BufferManager.h"

namespace Velmora {

void SetSkeletonSkin::Awake() {
    _patientAnimator = GetEntity().GetComponent<Engine::SkeletonAnimation>();
    const PersonType look = Vorn::BufferManager::GetVar<PersonType>(::Vars::Patient, PersonType::china);
    for (const PatientSkin& skin : _availablePatientSkins) {
        if (skin._patientType == look) {
            Apply(skin);
            return;
        }
    }
}

void SetSkeletonSkin::Apply(const PatientSkin& skin) {
    Engine::Log::Info("Skin name " + skin._skeletonSkinName);
    if (Engine::Skeleton* skeleton = _patientAnimator ? _patientAnimator->GetSkeleton() : nullptr) {
        // An empty name, or one the skeleton does not know, falls back to the skin called after
        // the enum value, so an entry may leave the name out.
        const bool found = !skin._skeletonSkinName.empty() && skeleton->FindSkin(skin._skeletonSkinName) != nullptr;
        if (found)
            skeleton->SetSkin(skin._skeletonSkinName);
        else
            skeleton->SetSkin(Engine::EnumName(skin._patientType));
    }
    if (_bodyRenderer) _bodyRenderer->SetSprite(skin._sprite);
}

}  // namespace Velmora
