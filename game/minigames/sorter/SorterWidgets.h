#pragma once
// The smaller pieces of the sorter scenes: the food panel that shows every product once, the
// basket and backpack, a 60-second timer and two star widgets. Their events are for the scene
// to wire.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/SafeEvent.h"
#include "game/minigames/sorter/Products.h"

namespace Engine {
class TypeRegistry;
}

namespace Velmora {

// Slides in and announces each product of its database once, in random order.
class PanelProducts : public Engine::Behaviour {
public:
    static inline Vorn::SafeEvent<void()> OnCompleteScene;
    static inline Vorn::SafeEvent<void(std::shared_ptr<Engine::Sprite>, int, std::string)> OnGetProductSkin;

    void Start() override;
    void OnDestroy() override { m_move.Kill(); }
    void CompleteScene();

    Engine::Ref<Engine::Entity> _posStart;
    Engine::Ref<ProductDatabase> _products;
    int numComletedTooth = 0;

private:
    void SpawnRandomProducts();

    std::vector<int> _listNum;
    int rnd = 0;
    Engine::Tween m_move;
};

// One place on the food panel: it takes the product announced for its index.
class ProductOnPanel : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void ChangeProduct(std::shared_ptr<Engine::Sprite> sprite, int index, std::string name);

    std::string _name;
    int _index = 0;
};

class Basket : public Engine::Behaviour {
public:
    static constexpr float kWait = 4.0f;
    static constexpr float kMoveTime = 1.5f;

    void Start() override { StartRoutine(MoveBasket()); }
    void OnDestroy() override { m_move.Kill(); }

    Engine::Ref<Engine::Entity> _posStart;
    std::string name;

private:
    Engine::Routine MoveBasket();
    Engine::Tween m_move;
};

// Shows one more part at every fifth object that enters it, up to four parts.
class Backpack : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    static constexpr int kPerPart = 5;
    static constexpr int kParts = 4;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    std::vector<Engine::Ref<Engine::Entity>> _productPart;
    int _numPart = 0;
    int _countProduct = 0;

private:
    void ActiveProductPart();
};

// Empties its fill over 60 s of physics time, then raises OnTimeIsUp 0.3 s later.
class TimmerScript : public Engine::Behaviour {
public:
    static constexpr double kLength = 60.0;
    static constexpr float kUpDelay = 0.3f;

    void FixedUpdate() override;
    double Elapsed() const { return _timer; }

    Engine::Ref<Engine::Image> _timerFillImage;
    bool _IsGameOver = false;
    bool _isTimerEnabled = true;
    int _required_time = 0;
    Engine::Event<> OnTimeIsUp;

private:
    double _timer = 0.0;
};

class BonusStar : public Engine::Behaviour {
public:
    static inline Vorn::SafeEvent<void(Engine::RectTransform*, Engine::ParticleSystem*)> MoveToScore;
    static constexpr float kTime = 1.5f;

    void OnDestroy() override {
        m_sequence.Kill();
        m_move.Kill();
    }
    void EnableMoving();

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::ParticleSystem> _explosionParticles;

private:
    Engine::Tween m_sequence, m_move;
};

class MainStar : public Engine::Behaviour {
public:
    static inline Vorn::SafeEvent<void(Engine::RectTransform*, Engine::ParticleSystem*)> EnableMoving;

    void OnEnable() override;
    void OnDisable() override { Vorn::DelayedCallHandler::StopDelayedCall(m_call); }

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::ParticleSystem> _explosionParticles;
    float _movingDelay = 0.0f;

private:
    Engine::RoutineHandle m_call;
};

void RegisterSorterWidgets(Engine::TypeRegistry& registry);

}  // namespace Velmora
