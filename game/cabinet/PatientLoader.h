#pragma once
// The cabinet patient's look: the skin chosen at the reception (or drawn at random and kept
// for the visit) is put on the patient's skeleton, with its body sprite.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/PersonType.h"

namespace Velmora {

class PatientSkinData : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    PersonType person() const { return m_person; }
    const std::string& skin() const { return m_skin; }
    // Hands the body sprite to the callback (nothing without one).
    void GetBodySprite(const std::function<void(std::shared_ptr<Engine::Sprite>)>& callback) const {
        if (callback) callback(m_bodySprite);
    }

    PersonType m_person = PersonType::china;
    std::string m_asset;
    std::string m_skin;
    std::shared_ptr<Engine::Sprite> m_bodySprite;
};

class PatientLoader : public Engine::Behaviour {
public:
    void Start() override;

    PatientSkinData* current() const { return m_current.Get(); }

    Engine::Ref<Engine::SkeletonAnimation> m_skelAnim;
    Engine::Ref<Engine::SpriteRenderer> m_bodyRenderer;
    std::vector<Engine::Ref<PatientSkinData>> m_skinDatas;

private:
    Engine::Ref<PatientSkinData> m_current;
};

}  // namespace Velmora
