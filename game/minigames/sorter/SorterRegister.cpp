/*
 * Describes the sorter's types to the type registry: which names in authored data stand for which
 * members, what some fields default to, and which methods can be reached by name. Plain members go
 * through the builders directly, while shared asset pointers take a detour through a helper that
 * supplies its own reader and writer. State that the game fills in while running is left out.
 */
#include "game/minigames/sorter/SorterRegister.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetField.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/sorter/Products.h"
#include "game/minigames/sorter/SorterWidgets.h"
#include "game/minigames/sorter/Sweets.h"

namespace Velmora {

namespace {
// Registers a shared_ptr asset member through custom read and write functions. The builder type is
// a template parameter, so the same helper serves records and components.
template <class B, class T, class A>
void AssetMember(B& builder, const char* name, std::shared_ptr<A> T::*member, const char* what) {
    builder.Custom(
        name,
        [member, what](T& target, const Engine::Json& json, Engine::ReadContext& context) {
            return Engine::ReadAssetField(target.*member, json, context, what);
        },
        [member](const T& target, Engine::WriteContext&) { return Engine::WriteAssetField(target.*member); });
}
}  // namespace

void RegisterSorter(Engine::TypeRegistry& registry) {
    // The builder is kept in a variable because the helper below takes it by non-const reference
    // and adds to the same record.
    auto data = registry.Record<ProductsData>("ProductsData");
    data.Field("index", &ProductsData::index).Field("name", &ProductsData::name);
    AssetMember(data, "mainImage", &ProductsData::mainImage, "sprite");
    registry.Asset<ProductDatabase>("ProductDatabase").Field("productsDatas", &ProductDatabase::productsDatas);

    // The defaults repeat the initialisers in the class; change both together, or a product made
    // in code will differ from one that is read. The product's name is not a field, since Take
    // sets it from the database.
    registry.Component<Product>("Product")
        .Base("Behaviour")
        .Field("_isGoodProduct", &Product::_isGoodProduct, true)
        .Field("_products", &Product::_products)
        .Field("_upForce", &Product::_upForce, 10.0f)
        .Field("_externalInterval", &Product::_externalInterval, 4.0f)
        .Field("_excludediInterval", &Product::_excludediInterval, 0.5f)
        .Field("_cancelIcon", &Product::_cancelIcon)
        .Field("_star", &Product::_star)
        .Field("_endStars", &Product::_endStars);
    // The target's name is left out because the panel hands it over through Init.
    registry.Component<TargetProduct>("TargetProduct")
        .Base("Behaviour")
        .Field("_star", &TargetProduct::_star)
        .Field("_completedIcon", &TargetProduct::_completedIcon)
        .Field("productSprite", &TargetProduct::productSprite);
    registry.Component<NewScorePanel>("NewScorePanel")
        .Base("Behaviour")
        .Field("_products", &NewScorePanel::_products)
        .Field("_startPos", &NewScorePanel::_startPos)
        .Field("_endNode", &NewScorePanel::_endNode)
        .Field("_phrase", &NewScorePanel::_phrase)
        .Field("_dqPhraseClip", &NewScorePanel::_dqPhraseClip)
        .Field("_dqBadPhraseClip", &NewScorePanel::_dqBadPhraseClip)
        .Field("targetProductList", &NewScorePanel::targetProductList)
        .Method("ShowPanel", &NewScorePanel::ShowPanel);
    // The spawner overrides neither Awake nor Start: throwing begins only when InitSpawnProduct is
    // called, hence its registration by name.
    registry.Component<ProductSpawner>("ProductSpawner")
        .Base("Behaviour")
        .Field("_timeSpawn", &ProductSpawner::_timeSpawn, 1.5f)
        .Field("_newScore", &ProductSpawner::_newScore)
        .Field("_isSpawner", &ProductSpawner::_isSpawner, true)
        .Field("m_tag", &ProductSpawner::m_tag, std::string(ProductTag::kGood))
        .Field("m_score", &ProductSpawner::m_score)
        .Field("m_landingTime", &ProductSpawner::m_landingTime, 3.0f)
        .Method("InitSpawnProduct", &ProductSpawner::InitSpawnProduct)
        .Method("StopSpawn", &ProductSpawner::StopSpawn);
    auto sweets = registry.Component<Sweets>("Sweets");
    sweets.Base("Behaviour")
        .Field("_isGoodProduct", &Sweets::_isGoodProduct, false)
        .Field("_isLeftSpawn", &Sweets::_isLeftSpawn, true)
        .Field("_badProducts", &Sweets::_badProducts)
        .Field("_goodProducts", &Sweets::_goodProducts)
        .Field("_upForce", &Sweets::_upForce, 10.0f)
        .Field("_sideForce", &Sweets::_sideForce, 0.1f)
        .Field("_bigStar", &Sweets::_bigStar)
        .Field("_star", &Sweets::_star)
        .Field("_isActive", &Sweets::_isActive, true);
    // Registered through the helper because the clip is a shared asset pointer, so this builder
    // too needs a variable.
    AssetMember(sweets, "_changingSweetClip", &Sweets::_changingSweetClip, "sound");
    // Chained here so that one call to RegisterSorter covers the widgets as well.
    RegisterSorterWidgets(registry);
}

}  // namespace Velmora
