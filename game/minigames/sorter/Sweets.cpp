/*
 * Gives a sweet its picture, throws it when the pool spawns it, and swaps the picture on a click.
 * Start draws a random product from the good or bad list according to _isGoodProduct, and
 * OnObjectSpawn launches the body towards the opposite side. A click on a bad sweet passes through
 * OnMouseDown to ChangeSweet, where _isActive lets the change and its event happen once.
 */
#include "game/minigames/sorter/Sweets.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/PauseManager.h"
#include "framework/media/AudioController.h"
#include "game/minigames/sorter/Products.h"

namespace Velmora {

namespace {
const ProductsData* RandomEntry(const ProductDatabase* products) {
    if (products == nullptr || products->productsDatas.empty()) return nullptr;
    return &products->productsDatas[Engine::Random::Index(products->productsDatas.size())];
}
}  // namespace

void Sweets::Start() {
    const ProductsData* entry = RandomEntry(_isGoodProduct ? _goodProducts.Get() : _badProducts.Get());
    if (entry == nullptr) return;
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(entry->mainImage);
    if (!_isGoodProduct) nameSweets = entry->name;
}

void Sweets::OnObjectSpawn(const std::string&) {
    _force = _isLeftSpawn ? Engine::Vector2{3.0f, 4.0f} : Engine::Vector2{-3.0f, 4.0f};
    if (auto* body = GetComponent<Engine::Rigidbody2D>()) {
        // Setting the velocity first discards whatever motion the pooled body still had; the
        // impulse then adds to it. With the default _upForce of 10 the impulse is (0, 5).
        body->SetVelocity(_force);
        body->AddForce({0.0f, _upForce * 0.5f}, Engine::ForceMode2D::Impulse);
    }
}

void Sweets::OnMouseDown() {
    if (_isActive && !_isGoodProduct && !Vorn::PauseManager::IsPaused()) ChangeSweet();
}

void Sweets::ChangeSweet() {
    // Tested here as well as in OnMouseDown because ChangeSweet is public and can be called
    // directly.
    if (!_isActive) return;
    if (Engine::ParticleSystem* star = _star.Get()) star->Play();
    if (_changingSweetClip) Vorn::AudioController::PlaySound(_changingSweetClip->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
    if (const ProductsData* entry = RandomEntry(_goodProducts.Get()))
        if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(entry->mainImage);
    _isActive = false;
    OnSelectSweets.Invoke();
}

}  // namespace Velmora
