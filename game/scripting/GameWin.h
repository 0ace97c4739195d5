#pragma once
// The win window that ends every level: it moves into view, a win sound plays, the hosts
// cheer, the earned stars pop, particles play and "+coins" shows while the coins go into the
// purse; its continue button leads on. The screen-obscured moment of the next transition puts
// it back. The coins are paid once: when the coin text shows, or when the window is hidden or
// destroyed before that, so a quick tap on the continue button never loses them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SafeEvent.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/TransformParams.h"
#include "game/scripting/DentistPanelCharacter.h"
#include "game/scripting/DoableNode.h"

namespace Velmora {

struct StarInfo {
    Engine::Ref<Engine::Image> image;
    TransformParams defaultTransform;
    Engine::Color defaultColor = Engine::Color::White();
    // Started for each star the level earned.
    std::vector<Engine::Ref<Doable::DoableNode>> m_animationNodes;

    void PlayAnimation() const;
};

class GameWin : public Singleton<GameWin> {
public:
    // Opens the window. The first `starsCount` stars play their animation nodes; the button
    // runs `buttonAction` (only the latest one: a second open replaces the first's action).
    void ActiveStars(int starsCount, const std::string& levelName, int coins, std::function<void()> buttonAction);
    // Plays one clip drawn from the test list; for the window's own animation to call.
    void ClipGameWin();
    void Hide();

    // Asked to keep the advert banner at the top centre for the rest of the scene; the advertising
    // layer listens.
    static inline Vorn::SafeEvent<void()> OnBannerToTopCentre;

    static constexpr float kSoundDelay = 0.5f;  // real time
    static constexpr float kCoinsDelay = 0.5f;  // real time, after the move node

    std::vector<StarInfo> m_starInfos;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _nameLevel;
    Engine::Ref<Doable::DoableNode> _moveNode;
    Engine::Ref<DentistPanelCharacter> _panelCharacter;
    Engine::Ref<Engine::Animator> _panelAnim;
    Engine::Ref<Engine::Text> _coinsCount;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    Engine::Ref<Engine::Entity> m_blocker;
    std::shared_ptr<Engine::AudioClipAsset> m_finishSound;
    std::vector<std::shared_ptr<Engine::AudioClipAsset>> m_finishClipTestList;

    int coins() const { return _coins; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayWinSound();
    void OnMoveCompleted();
    void ShowCoins();
    void Pay();

    Engine::Vector3 _startPosition;
    int _coins = 0;
    int stars_ = 0;
    bool unpaid_ = false;
    Engine::EventList<>::Handler buttonListener_;
    Engine::Tween soundCall_;
    Engine::Tween coinsCall_;
};

}  // namespace Velmora
