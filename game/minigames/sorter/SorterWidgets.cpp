/*
 * Drives the small scene pieces around the sorter, which work mostly apart from each other and
 * report through events. The one close pair is the food panel and its places: the panel announces
 * each database entry with its index, and the place with that index takes it on. The rest are
 * timed or counted steps: slides to a marker, backpack parts that appear by count, a timer that
 * drains an image, and stars that raise an event after a tween or a delay. Running tweens and
 * delayed calls are kept in members so that they can be stopped when their owner goes.
 */
#include "game/minigames/sorter/SorterWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/QVirtual.h"

namespace Velmora {

namespace {
constexpr float kPanelTime = 2.0f;

// Without a target it returns an empty tween, which callers store like any other, so a missing
// marker just means no slide.
Engine::Tween LinearMove(Engine::Transform& transform, const Engine::Entity* target, float time) {
    if (target == nullptr) return {};
    return QVirtual::AddToQueue(Engine::Tweens::Move(transform, target->GetTransform().Position(), time).SetEase(Engine::Ease::Linear));
}
}  // namespace

void PanelProducts::Start() {
    m_move = LinearMove(GetTransform(), _posStart.Get(), kPanelTime);
    // The announcements are made during this call and not repeated, so a place must already be
    // enabled by now to receive its product.
    SpawnRandomProducts();
}

// Every index once: each draw is among the indices not yet announced.
void PanelProducts::SpawnRandomProducts() {
    const ProductDatabase* products = _products.Get();
    if (products == nullptr) return;
    std::vector<int> left;
    for (int i = 0; i < static_cast<int>(products->productsDatas.size()); ++i) left.push_back(i);
    while (!left.empty()) {
        const size_t pick = Engine::Random::Index(left.size());
        rnd = left[pick];
        // The pick is a position in the list, not a product index: from {0, 1, 2}, position 1
        // gives product 1 and leaves {0, 2}, where position 1 then gives product 2.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        _listNum.push_back(rnd);
        const ProductsData& entry = products->productsDatas[static_cast<size_t>(rnd)];
        OnGetProductSkin.Invoke(entry.mainImage, rnd, entry.name);
    }
}

void PanelProducts::CompleteScene() {
    ++numComletedTooth;
    const ProductDatabase* products = _products.Get();
    // Tested for equality, so the event is raised once: with 8 products the eighth call raises it
    // and a ninth does not. An authored starting count is included.
    if (products != nullptr && numComletedTooth == static_cast<int>(products->productsDatas.size())) OnCompleteScene.Invoke();
}

void ProductOnPanel::OnEnable() {
    PanelProducts::OnGetProductSkin +=
        Vorn::SafeEvent<void(std::shared_ptr<Engine::Sprite>, int, std::string)>::Callback::Bind(this, &ProductOnPanel::ChangeProduct);
}

// The event is static, so a place that stayed bound would still be called after it is disabled or
// destroyed.
void ProductOnPanel::OnDisable() {
    PanelProducts::OnGetProductSkin -=
        Vorn::SafeEvent<void(std::shared_ptr<Engine::Sprite>, int, std::string)>::Callback::Bind(this, &ProductOnPanel::ChangeProduct);
}

void ProductOnPanel::ChangeProduct(std::shared_ptr<Engine::Sprite> sprite, int index, std::string name) {
    // Each announcement reaches all listening places; this check leaves it to the one it is meant
    // for.
    if (index != _index) return;
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(std::move(sprite));
    if (auto* image = GetComponent<Engine::Image>()) image->SetSprite(sprite);
    _name = std::move(name);
}

// The wait comes before the slide, so the basket arrives 5.5 s after Start (4 s plus 1.5 s).
Engine::Routine Basket::MoveBasket() {
    co_await Engine::WaitForSeconds{kWait};
    m_move = LinearMove(GetTransform(), _posStart.Get(), kMoveTime);
}

// Counts entries, not distinct objects: one that leaves and comes back counts again. Parts are due
// at entries 5, 10, 15 and 20.
void Backpack::OnTriggerEnter2D(Engine::Collider2D&) {
    ++_countProduct;
    if (_countProduct % kPerPart == 0) ActiveProductPart();
}

void Backpack::ActiveProductPart() {
    // The smaller of kParts and the list's length sets the limit; later entries change nothing. A
    // null part still uses up its turn, so the next one keeps its place.
    if (_numPart >= kParts || static_cast<size_t>(_numPart) >= _productPart.size()) return;
    if (Engine::Entity* part = _productPart[static_cast<size_t>(_numPart)].Get()) part->SetActive(true);
    ++_numPart;
}

void TimmerScript::FixedUpdate() {
    // Either flag pauses the timer without resetting the elapsed time, so it can go on from where
    // it stopped.
    if (!_isTimerEnabled || _IsGameOver) return;
    if (_timer < kLength) {
        _timer += Engine::Time::FixedDeltaTime();
        // The fill moves in hundredths of a second: at 12.346 s the rounded time is 12.35, which
        // gives a fill of about 0.794.
        const double rounded = std::round(_timer * 100.0) / 100.0;
        if (Engine::Image* fill = _timerFillImage.Get()) fill->SetFillAmount(static_cast<float>(1.0 - rounded / kLength));
        return;
    }
    // Reached on the physics step after the one that filled the 60 s. Switching off first keeps
    // the next step from starting a second routine.
    _isTimerEnabled = false;
    // The lambda takes the timer as a parameter instead of capturing it: parameters are copied
    // into the coroutine's frame, while captures would die with the temporary lambda before the
    // wait ends.
    StartRoutine([](TimmerScript* self) -> Engine::Routine {
        co_await Engine::WaitForSeconds{kUpDelay};
        self->OnTimeIsUp.Invoke();
    }(this));
}

// Scales the star and moves it down at the same time, each over 1.5 s, and raises MoveToScore when
// the scaling completes. A repeated call replaces both tweens.
void BonusStar::EnableMoving() {
    Engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    m_sequence.Kill();
    // The callback tests this reference when the tween ends, since the star may be gone by then.
    Engine::Ref<BonusStar> self(this);
    Engine::Tween scale = Engine::Tweens::Scale(*rect, Engine::Vector3{1.5f, 1.5f, 0.0f}, kTime).OnComplete([self] {
        if (self == nullptr || !MoveToScore) return;
        MoveToScore.Invoke(self->_rectTransform.Get(), self->_explosionParticles.Get());
    });
    m_move.Kill();
    // The drop is measured from the current height: a star at y 5 goes to 3, but one restarted on
    // its way at y 4 goes to 2.
    m_move = Engine::Tweens::MoveY(*rect, rect->Position().y - 2.0f, kTime);
    m_sequence = scale;
}

// The delay starts anew at each enabling, and OnDisable stops the call, so a star disabled too
// early announces nothing.
void MainStar::OnEnable() {
    m_call = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            if (EnableMoving) EnableMoving.Invoke(_rectTransform.Get(), _explosionParticles.Get());
        },
        _movingDelay, true);
}

// The static events belong to no single component and are not registered; OnTimeIsUp is a member
// of each timer, so it is listed as a field.
void RegisterSorterWidgets(Engine::TypeRegistry& registry) {
    registry.Component<PanelProducts>("PanelProducts")
        .Base("Behaviour")
        .Field("_posStart", &PanelProducts::_posStart)
        .Field("_products", &PanelProducts::_products)
        .Field("numComletedTooth", &PanelProducts::numComletedTooth, 0)
        .Method("CompleteScene", &PanelProducts::CompleteScene);
    registry.Component<ProductOnPanel>("ProductOnPanel")
        .Base("Behaviour")
        .Field("_name", &ProductOnPanel::_name)
        .Field("_index", &ProductOnPanel::_index, 0);
    registry.Component<Basket>("Basket").Base("Behaviour").Field("_posStart", &Basket::_posStart).Field("name", &Basket::name);
    registry.Component<Backpack>("Backpack")
        .Base("Behaviour")
        .Field("_productPart", &Backpack::_productPart)
        .Field("_numPart", &Backpack::_numPart, 0)
        .Field("_countProduct", &Backpack::_countProduct, 0);
    registry.Component<TimmerScript>("TimmerScript")
        .Base("Behaviour")
        .Field("_timerFillImage", &TimmerScript::_timerFillImage)
        .Field("_IsGameOver", &TimmerScript::_IsGameOver, false)
        .Field("_isTimerEnabled", &TimmerScript::_isTimerEnabled, true)
        .Field("_required_time", &TimmerScript::_required_time, 0)
        .Field("OnTimeIsUp", &TimmerScript::OnTimeIsUp);
    registry.Component<BonusStar>("BonusStar")
        .Base("Behaviour")
        .Field("_rectTransform", &BonusStar::_rectTransform)
        .Field("_explosionParticles", &BonusStar::_explosionParticles)
        .Method("EnableMoving", &BonusStar::EnableMoving);
    registry.Component<MainStar>("MainStar")
        .Base("Behaviour")
        .Field("_rectTransform", &MainStar::_rectTransform)
        .Field("_explosionParticles", &MainStar::_explosionParticles)
        .Field("_movingDelay", &MainStar::_movingDelay, 0.0f);
}

}  // namespace Velmora
