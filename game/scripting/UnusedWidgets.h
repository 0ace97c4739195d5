#pragma once
// Pieces kept for scenes and records of earlier game modes that no flow of the game opens
// today: a pause/skip bar whose buttons do nothing, a clock fill, a rank window, and the
// season, decoration and cooking-competition records.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/scripting/LevelObject.h"

class UIController : public Engine::Behaviour {
public:
    static inline UIController* Instance = nullptr;
    Engine::Ref<Engine::RectTransform> m_pauseButton;
    Engine::Ref<Engine::RectTransform> m_skipButton;

    void BtnPause() {}
    void BtnResume() {}
    void BtnRestart() {}
    void BtnMainMenu() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Vector2 m_pausePosition, m_skipPosition;
};

class PanelClockProgress : public Engine::Behaviour {
public:
    static inline PanelClockProgress* instance = nullptr;
    Engine::Ref<Engine::Image> m_image;
    void SetValue(float fill);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The rank window: eight rank sprites and a fill bar read from the rank keys. Its show flag is
// never set by any flow, so the window stays closed.
class RangChange : public Engine::Behaviour {
public:
    static constexpr int kRankCount = 8;
    std::vector<std::shared_ptr<Engine::Sprite>> m_rangSprites;  // one per rank
    Engine::Ref<Engine::Image> m_rangImage;
    Engine::Ref<Engine::Image> m_fill;
    Engine::Ref<Engine::Entity> m_window;
    bool isShow = false;

    // The rank the keys hold, 0 when none is earned yet; "Rang_N" 1 marks rank N as reached.
    static int CurrentRang();
    bool IsOpen() const;

protected:
    void Start() override;
};

namespace Velmora::DB {

class SeasonObject : public Engine::Asset {
public:
    std::vector<std::shared_ptr<LevelObject>> levels;
    int StarsSum() const;
};

struct DecoreSkin {
    std::shared_ptr<Engine::Sprite> icon;
    int price = 0;
};

class DecoreObject : public Engine::Asset {
public:
    std::string id;
    std::vector<DecoreSkin> skins;
};

class CookingCompetitionObject : public Engine::Asset {
public:
    int starsNeeded = 20;
};

}  // namespace Velmora::DB
