#pragma once
// Dresses a patient drawn as a skeleton with a separate body sprite in one of its looks when
// it is created. The look is read from the variable buffer under Vars::Patient, which nothing
// writes, so the `china` look is always shown (the reception stores its choice under
// "SelectedPerson" only).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Constants.h"
#include "game/foundation/PersonType.h"

namespace Velmora {


class SetSkeletonSkin : public Engine::Behaviour {
public:
    struct PatientSkin {
        std::shared_ptr<Engine::Sprite> _sprite;
        PersonType _patientType = PersonType::china;
        std::string _skeletonSkinName;
    };

    void Awake() override;

    std::vector<PatientSkin> _availablePatientSkins;
    Engine::Ref<Engine::SpriteRenderer> _bodyRenderer;

private:
    void Apply(const PatientSkin& skin);
    Engine::Ref<Engine::SkeletonAnimation> _patientAnimator;
};

}  // namespace Velmora
