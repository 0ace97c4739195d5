/*
 * Runs a throw-and-tap game: a spawner coroutine takes objects from a pool, a product gets its
 * name and sprite from a database and is thrown up, and a tap raises a static event carrying the
 * name. The panel listens while enabled, looks the name up among its open targets, and either
 * ticks off target and product or voices a mistake. A timer on the panel raises a help flag that
 * the spawner reads and clears, so that a throw brings a wanted product. The list of open targets
 * is shared state: hits shrink it, help throws draw from it, and the game ends once a tap finds it
 * empty.
 */
#include "game/minigames/sorter/Products.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/PauseManager.h"
#include "framework/core/QVirtual.h"
#include "game/minigames/lasersearch/MicrobeFan.h"

namespace Velmora {

namespace {
constexpr float kCancelTime = 2.0f;
constexpr float kVanishDelay = 0.1f;
constexpr float kShowTime = 1.0f;
// Both ends can be drawn: ActivatedHelper passes the upper one plus 1 to an end-exclusive range,
// so the waits are 2, 3, 4, 5 or 6 whole seconds.
constexpr int kFewestHelpSeconds = 2;
constexpr int kMostHelpSeconds = 6;
}  // namespace

// Drawn from the process's random engine, so that a seeded run throws the same food again.
std::string ProductTag::GetRandomTag() { return Engine::Random::Range(0, 2) == 0 ? kGood : kBad; }

// ---- Product ----

void Product::Awake() {
    const ProductDatabase* products = _products.Get();
    if (products == nullptr || products->productsDatas.empty()) return;
    Take(products->productsDatas[Engine::Random::Index(products->productsDatas.size())]);
}

// Sprite and name must come from the same entry: the child sees only the sprite, while the panel
// matches only the name.
void Product::Take(const ProductsData& entry) {
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(entry.mainImage);
    nameProduct = entry.name;
}

// An empty or unknown name is no error: the product keeps the entry it took before and is thrown
// all the same. If two entries share a name, the first one wins.
void Product::OnObjectSpawn(const std::string& itemName) {
    if (!itemName.empty())
        if (const ProductDatabase* products = _products.Get())
            for (const ProductsData& entry : products->productsDatas)
                if (entry.name == itemName) {
                    Take(entry);
                    break;
                }
    ThrowUp(GetEntity(), _upForce, _externalInterval, _excludediInterval);
}

// A healthy product reports its name and leaves it to the panel to decide whether it is wanted, so
// no cross appears here even when it is not. An unhealthy one sends an empty name, which the panel
// never matches.
void Product::OnMouseUp() {
    if (Vorn::PauseManager::IsPaused() || m_done) return;
    if (_isGoodProduct) {
        if (Engine::ParticleSystem* star = _star.Get()) star->Play();
        OnSelectGoodProduct.Invoke(nameProduct, this);
        return;
    }
    OnSelectGoodProduct.Invoke(std::string(), this);
    CancelIconActive();
}

void Product::CancelIconActive() {
    Engine::Entity* cross = _cancelIcon.Get();
    if (cross == nullptr) return;
    cross->SetActive(true);
    // Stopping the earlier call restarts the 2 s: after taps at 0 s and 1.5 s the cross goes at
    // 3.5 s, not at 2 s.
    Vorn::DelayedCallHandler::StopDelayedCall(m_cancelCall);
    // The callback runs seconds later, so it holds a Ref and tests it again then instead of
    // relying on the raw pointer found here.
    Engine::Ref<Engine::Entity> kept(cross);
    m_cancelCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [kept] {
            if (kept != nullptr) kept->SetActive(false);
        },
        kCancelTime);
}

void Product::CompletedProduct(Engine::Vector3 slot) {
    // Set before anything else, so that taps in the 0.1 s before the product is hidden are ignored
    // by OnMouseUp.
    m_done = true;
    ProductEvents::OnMoveBigStar.Invoke(GetTransform().Position(), slot);
    if (Engine::ParticleSystem* stars = _endStars.Get()) {
        // The burst is taken out of the product's hierarchy first; as a child it would be switched
        // off with the product 0.1 s later.
        stars->GetEntity().SetParent(nullptr, true);
        stars->Play();
    }
    m_hideCall = Vorn::DelayedCallHandler::Invoke(this, [this] { GetEntity().SetActive(false); }, kVanishDelay);
}

// The hide callback captures this as a raw pointer, so it must not outlive the product.
void Product::OnDestroy() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_cancelCall);
    Vorn::DelayedCallHandler::StopDelayedCall(m_hideCall);
}

// ---- TargetProduct ----

void TargetProduct::Start() {
    if (Engine::Entity* tick = _completedIcon.Get()) tick->SetActive(false);
}

void TargetProduct::Init(const std::shared_ptr<Engine::Sprite>& sprite, const std::string& name) {
    if (Engine::Image* image = productSprite.Get()) image->SetSprite(sprite);
    nameTargetProduct = name;
}

void TargetProduct::CompletedProduct() {
    if (Engine::Entity* tick = _completedIcon.Get()) tick->SetActive(true);
}

// ---- NewScorePanel ----

void NewScorePanel::Awake() {
    DrawTargets();
    ActivatedHelper();
}

// Each target takes a product no other target has. A target left without one (more targets
// than products) is dropped, so the panel can still be completed.
void NewScorePanel::DrawTargets() {
    const ProductDatabase* products = _products.Get();
    // These pointers refer to the database's own vector, which must not change while targets are
    // drawn. Without a database the list stays empty and every target is left out.
    std::vector<const ProductsData*> free;
    if (products != nullptr)
        for (const ProductsData& entry : products->productsDatas) free.push_back(&entry);
    std::vector<Engine::Ref<TargetProduct>> kept;
    for (const auto& ref : targetProductList) {
        TargetProduct* target = ref.Get();
        if (target == nullptr) continue;
        if (free.empty()) {
            Engine::Log::Error(GetEntity().GetName() + ": no product left for the target '" + target->GetEntity().GetName() +
                               "'; it is left out");
            target->GetEntity().SetActive(false);
            continue;
        }
        const size_t pick = Engine::Random::Index(free.size());
        const ProductsData& entry = *free[pick];
        // Removing the pick is what keeps targets distinct: with three products and two targets,
        // the first draws from three and the second from the remaining two.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
        _listProducts.push_back(entry);
        target->Init(entry.mainImage, entry.name);
        kept.push_back(ref);
    }
    // Null references are dropped here as well, so the list holds just the targets that got a
    // product and can be ticked off.
    targetProductList = std::move(kept);
}

void NewScorePanel::OnEnable() {
    Product::OnSelectGoodProduct +=
        Vorn::SafeEvent<void(const std::string&, Product*)>::Callback::Bind(this, &NewScorePanel::CheckTargetProduct);
}

// The event is static and outlives the panel, so the handler must be removed with the same object
// and method that OnEnable bound.
void NewScorePanel::OnDisable() {
    Product::OnSelectGoodProduct -=
        Vorn::SafeEvent<void(const std::string&, Product*)>::Callback::Bind(this, &NewScorePanel::CheckTargetProduct);
    KillHelper();
    Vorn::DelayedCallHandler::StopDelayedCall(m_badPhraseCall);
}

// The old timer is stopped first so that one wait runs at a time; a leftover one would raise the
// help flag too early.
void NewScorePanel::ActivatedHelper() {
    KillHelper();
    const int seconds = Engine::Random::Range(kFewestHelpSeconds, kMostHelpSeconds + 1);
    _tween = Vorn::DelayedCallHandler::Invoke(this, [this] { _isNeedsHelp = true; }, static_cast<float>(seconds), true);
}

void NewScorePanel::KillHelper() {
    Vorn::DelayedCallHandler::StopDelayedCall(_tween);
    _tween = {};
}

void NewScorePanel::IsNeedHelp(bool value) {
    _isNeedsHelp = value;
    ActivatedHelper();
}

void NewScorePanel::ShowPanel() {
    Engine::Entity* shown = _startPos.Get();
    if (shown == nullptr) return;
    // Ends a slide still under way, so that two tweens never move the panel at once.
    m_show.Kill();
    m_show = QVirtual::AddToQueue(
        Engine::Tweens::Move(GetTransform(), shown->GetTransform().Position(), kShowTime).SetEase(Engine::Ease::OutSine));
}

// Handles every tap, hit or miss, and restarts the reminder phrase each time. A ticked-off target
// leaves the list, so if "apple" was wanted once, a later tap on another apple counts as a miss.
void NewScorePanel::CheckTargetProduct(const std::string& name, Product* product) {
    if (PhraseProgress* phrases = _phrase.Get()) {
        phrases->StopDQPhrase();
        phrases->StartDQPhrase();
    }
    auto wanted = std::find_if(targetProductList.begin(), targetProductList.end(), [&](const Engine::Ref<TargetProduct>& t) {
        // The test for an empty name keeps an unhealthy product from matching a target whose own
        // name is empty.
        return t != nullptr && !name.empty() && t->nameTargetProduct == name;
    });
    if (wanted != targetProductList.end()) {
        // The target is fetched before the erase below, which invalidates the iterator.
        TargetProduct* target = wanted->Get();
        target->CompletedProduct();
        if (product != nullptr) product->CompletedProduct(target->GetTransform().Position());
        targetProductList.erase(wanted);
        if (auto* praise = _dqPhraseClip.Get()) praise->Do();
        KillHelper();
        _isNeedsHelp = false;
        ActivatedHelper();
    } else if (_isAllowedBadPhrase) {
        if (auto* wrong = _dqBadPhraseClip.Get()) wrong->Do();
        // Closes the gate for kBadPhrasePause: of misses at 0 s, 1 s and 2.5 s, the first and the
        // last are voiced.
        _isAllowedBadPhrase = false;
        m_badPhraseCall = Vorn::DelayedCallHandler::Invoke(this, [this] { _isAllowedBadPhrase = true; }, kBadPhrasePause, true);
    }
    // Checked after misses too, so a panel that began with no targets ends at the first tap.
    if (targetProductList.empty()) {
        if (PhraseProgress* phrases = _phrase.Get()) phrases->StopDQPhrase();
        GameOver();
    }
}

void NewScorePanel::GameOver() {
    if (_isCompletedTask) return;
    // Both the panel and the spawner can get here; setting the flag before running the node makes
    // any further call return at once.
    _isCompletedTask = true;
    KillHelper();
    if (Doable::ActionNode* node = _endNode.Get()) node->Do();
}

// ---- ProductSpawner ----

void ProductSpawner::InitSpawnProduct() {
    // The pooler is looked up at this moment, so it has to exist before the call. Without one
    // nothing is started, and a later call can try again.
    m_pooler = ObjectPooler::Instance;
    _objectPooler = m_pooler.Get();
    if (_objectPooler == nullptr) {
        Engine::Log::Error(GetEntity().GetName() + ": the scene has no object pooler to throw from");
        return;
    }
    // A second call while the loop is running must not start another, which would double the
    // throws.
    if (!_courutine.IsRunning()) _courutine = StartRoutine(SpawnProduct());
}

Engine::Entity* ProductSpawner::Spawn(const std::string& tag, const std::string& itemName) {
    ObjectPooler* pooler = m_pooler.Get();
    if (pooler == nullptr) return nullptr;
    // A request the pool rejects is logged and gives null, so the exception does not leave the
    // coroutine and the remaining throws go on.
    try {
        return pooler->SpawnFromPool(tag, itemName, GetTransform().Position());
    } catch (const std::invalid_argument& error) {
        Engine::Log::Error(GetEntity().GetName() + ": " + error.what());
        return nullptr;
    }
}

Engine::Routine ProductSpawner::SpawnProduct() {
    while (_isSpawner) {
        co_await Engine::WaitForSeconds{_timeSpawn};
        // StopSpawn may have been called during the wait; without this check one more product
        // would be thrown.
        if (!_isSpawner) break;
        NewScorePanel* panel = _newScore.Get();
        if (panel != nullptr && !panel->targetProductList.empty() && panel->IsNeedHelp()) {
            const auto& targets = panel->targetProductList;
            const TargetProduct* target = targets[Engine::Random::Index(targets.size())].Get();
            Spawn(ProductTag::kGood, target ? target->nameTargetProduct : std::string());
            // Clears the flag and starts a new wait of 2 to 6 s, so help is not given on every
            // throw.
            panel->IsNeedHelp(false);
        } else {
            Spawn(ProductTag::GetRandomTag(), {});
        }
        Spawn("fan", {});
        // Started as its own routine so that its 1 s delay does not lengthen the time between
        // throws.
        StartRoutine(SpawnMicrobe());
        ObjectPooler* pooler = m_pooler.Get();
        // Checked after the throw, against the stock of m_tag: with 4 left the loop goes on, with
        // 3 it ends. The panel is finished at once, whereas the score bar first waits for the
        // landing.
        if (pooler != nullptr && pooler->Remaining(m_tag) < kLowStock) {
            if (panel != nullptr) panel->GameOver();
            if (m_score != nullptr) StartRoutine(EndWhenLanded());
            break;
        }
    }
}

Engine::Routine ProductSpawner::SpawnMicrobe() {
    co_await Engine::WaitForSeconds{kMicrobeDelay};
    Spawn("microbefan", {});
}

// The stock is spent: whatever was still in the air has come down, and the bar ends the game.
Engine::Routine ProductSpawner::EndWhenLanded() {
    co_await Engine::WaitForSeconds{m_landingTime};
    // The reference is resolved after the wait, since the bar may have gone in the meantime.
    if (ScoreProduct* score = m_score.Get()) score->GameOver();
}

}  // namespace Velmora
