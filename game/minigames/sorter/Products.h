#pragma once
// The products sorter: a spawner throws healthy and unhealthy food up from below (with a fan
// burst and, a second later, a fan microbe); the target panel wants a few healthy products,
// and a tap on a wanted one ticks it off. A tap on anything else shows a cross and, at most
// once in 2 s, a voice. When the child is slow the next throw brings a wanted product. The
// panel's end node runs once, when every target is ticked off or the healthy stock runs low.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/MouseMessages.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/core/ObjectPooler.h"
#include "framework/core/SafeEvent.h"
#include "game/foundation/PhraseProgress.h"
#include "game/minigames/scorebar/ScoreProduct.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/BigStar.h"
#include "game/scripting/SoundNodes.h"

namespace Engine {
class TypeRegistry;
}

namespace Velmora {

struct ProductsData {
    int index = 0;
    std::string name;
    std::shared_ptr<Engine::Sprite> mainImage;

    ProductsData() = default;
    explicit ProductsData(int i) : index(i) {}
    // A copy of another record's image and index.
    static ProductsData CopyOf(const ProductsData& other) {
        ProductsData copy(other.index);
        copy.mainImage = other.mainImage;
        return copy;
    }
};

class ProductDatabase : public Engine::Asset {
public:
    using Engine::Asset::Asset;
    const std::vector<ProductsData>& GetItems() const { return productsDatas; }

    std::vector<ProductsData> productsDatas;
    ProductsData currentProduct;
};

struct ProductTag {
    static constexpr const char* kGood = "goodProduct";
    static constexpr const char* kBad = "badProduct";
    static std::string GetRandomTag();
};

class Product : public Engine::Behaviour, public Engine::MouseMessages, public IPooledObject {
public:
    // A tap: the product's name (empty for an unhealthy one) and the product.
    static inline Vorn::SafeEvent<void(const std::string&, Product*)> OnSelectGoodProduct;

    void Awake() override;
    void OnDestroy() override;
    void OnObjectSpawn(const std::string& itemName) override;
    void OnMouseUp() override;
    // Ticked off: a praise star flies to the slot and the product vanishes.
    void CompletedProduct(Engine::Vector3 slot);
    bool IsGood() const { return _isGoodProduct; }
    bool IsDone() const { return m_done; }

    static void Register(Engine::TypeRegistry& registry);

    bool _isGoodProduct = true;
    Engine::Ref<ProductDatabase> _products;
    float _upForce = 10.0f;
    float _externalInterval = 4.0f;
    float _excludediInterval = 0.5f;
    Engine::Ref<Engine::Entity> _cancelIcon;
    Engine::Ref<Engine::ParticleSystem> _star;
    Engine::Ref<Engine::ParticleSystem> _endStars;
    std::string nameProduct;

private:
    void Take(const ProductsData& entry);
    void CancelIconActive();

    Engine::RoutineHandle m_cancelCall, m_hideCall;
    bool m_done = false;
};

class TargetProduct : public Engine::Behaviour {
public:
    void Start() override;
    void Init(const std::shared_ptr<Engine::Sprite>& sprite, const std::string& name);
    void CompletedProduct();

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::ParticleSystem> _star;
    Engine::Ref<Engine::Entity> _completedIcon;
    Engine::Ref<Engine::Image> productSprite;
    std::string nameTargetProduct;
};

class NewScorePanel : public Engine::Behaviour {
public:
    static constexpr float kBadPhrasePause = 2.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowPanel();
    void CheckTargetProduct(const std::string& name, Product* product);
    void GameOver();
    bool IsNeedHelp() const { return _isNeedsHelp; }
    // Cleared by the spawner after a help throw; any change restarts the help timer.
    void IsNeedHelp(bool value);
    bool IsCompleted() const { return _isCompletedTask; }

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<ProductDatabase> _products;
    Engine::Ref<Engine::Entity> _startPos;
    Engine::Ref<Doable::ActionNode> _endNode;
    Engine::Ref<PhraseProgress> _phrase;
    Engine::Ref<Doable::Custom::PlayLocalizedSoundNode> _dqPhraseClip;
    Engine::Ref<Doable::Custom::PlayLocalizedSoundNode> _dqBadPhraseClip;
    std::vector<Engine::Ref<TargetProduct>> targetProductList;

private:
    void DrawTargets();
    void ActivatedHelper();
    void KillHelper();

    bool _isCompletedTask = false;
    std::vector<ProductsData> _listProducts;
    Engine::RoutineHandle _tween;
    Engine::RoutineHandle m_badPhraseCall;
    Engine::Tween m_show;
    bool _isNeedsHelp = false;
    bool _isAllowedBadPhrase = true;
};

class ProductSpawner : public Engine::Behaviour {
public:
    static constexpr int kLowStock = 4;
    static constexpr float kMicrobeDelay = 1.0f;

    void InitSpawnProduct();
    void StopSpawn() { _isSpawner = false; }
    bool IsSpawning() const { return _courutine.IsRunning(); }

    static void Register(Engine::TypeRegistry& registry);

    float _timeSpawn = 1.5f;
    Engine::Ref<NewScorePanel> _newScore;
    bool _isSpawner = true;
    std::string m_tag = ProductTag::kGood;
    // A game without a target panel ends on its score bar: when the stock runs low, the bar
    // finishes once the last throw has had `m_landingTime` seconds to come down.
    Engine::Ref<ScoreProduct> m_score;
    float m_landingTime = 3.0f;

private:
    Engine::Routine SpawnProduct();
    Engine::Routine SpawnMicrobe();
    Engine::Routine EndWhenLanded();
    Engine::Entity* Spawn(const std::string& tag, const std::string& itemName);

    ObjectPooler* _objectPooler = nullptr;
    Engine::Ref<ObjectPooler> m_pooler;
    Engine::RoutineHandle _courutine;
};

}  // namespace Velmora
