// The game's own item database: every skin of every instrument is the cabinet task's
// instrument (the component the task reads, the root name scripts and hints find) drawn in
// pictures of its own, so no choice falls back to the cabinet's default.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/cabinet/AnestesiaTaskController.h"
#include "game/cabinet/Drill.h"
#include "game/cabinet/GarbageTaskController.h"
#include "game/cabinet/Nippers.h"
#include "game/cabinet/SealingTasks.h"
#include "game/cabinet/SmellInMouthController.h"
#include "game/cabinet/Toothbrush.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/kit/ItemDatabase.h"
#include "tests/game/kit/KitTestSupport.h"

namespace {

using namespace Velmora;
using namespace Velmora::DentistCabinet;

// One row per instrument. The check is held as a std::function so that rows for different
// component types fit in one list, each with its own instance of Carries.
struct Instrument {
    const char* key;
    const char* defaultTemplate;
    std::function<bool(const Engine::EntityTemplate&)> carriesTheInstrument;
};

// The template itself is asked, so nothing has to be instantiated to learn whether the component
// is there.
template <class T>
bool Carries(const Engine::EntityTemplate& t) {
    return t.HasComponent<T>();
}

// The resource path is used instead of the sprite's name, so pictures with equal names in
// different folders still count as different. Only the renderer on the entity itself is looked at,
// not those of its children.
std::string ShownBy(Engine::Entity& e) {
    auto* renderer = e.GetComponent<Engine::SpriteRenderer>();
    return renderer && renderer->GetSprite() ? Engine::Resources::PathOf(*renderer->GetSprite()) : "nothing";
}

TEST(SkinTemplates, EverySkinOfTheDatabaseIsTheCabinetsInstrumentInPicturesOfItsOwn) {
    KitTests::RegisterTypesOnce();
    // The instruments' sounds load as the game loads them.
    static const bool audio = (Engine::RegisterAudioTypes(Engine::TypeRegistry::Get()), true);
    (void)audio;
    Engine::Testing::Harness harness;
    const std::string before = Engine::Resources::Root();
    Engine::Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/content/Resources");
    const std::vector<Instrument> instruments = {
        {"instruments/toothbrush", "Cabinet/Toothbrush", Carries<Toothbrush>},
        {"instruments/nippers", "Cabinet/Nippers", Carries<Nippers>},
        {"instruments/drill", "Cabinet/Drill", Carries<Drill>},
        {"instruments/sealer", "Cabinet/SealingTool", Carries<SealingTool>},
        {"instruments/lamp", "Cabinet/UFLight", Carries<UFLight>},
        {"instruments/spray", "Cabinet/Care/Spray", Carries<Spray>},
        {"instruments/probe", "Cabinet/Care/Probe", Carries<Probe>},
        {"instruments/salivatube", "Cabinet/Care/SalivaTube", Carries<DraggableItem2D>},
        {"instruments/injector", "Cabinet/Care/Injector", Carries<Injector>},
    };
    ItemDatabase* database = ItemDatabase::GetInstance();
    ASSERT_NE(database, nullptr);
    // Together with the lookups in the loop, this equal count shows that the database has no
    // entries beyond the nine listed here.
    EXPECT_EQ(database->length(), static_cast<int>(instruments.size()));
    for (const Instrument& instrument : instruments) {
        SCOPED_TRACE(instrument.key);
        const ItemEntry* entry = database->FindEntry(instrument.key);
        ASSERT_NE(entry, nullptr);
        auto fallback = Engine::Resources::LoadTemplate(instrument.defaultTemplate);
        ASSERT_NE(fallback, nullptr);
        // The cabinet's default is instantiated too, since its root name and picture are what
        // every skin is measured against.
        Engine::Entity* plain = Engine::Instantiate(*fallback);
        // The set starts with the default's picture, so a single failed insert catches both a skin
        // that looks like the default and one that repeats an earlier skin. It is made anew for
        // each instrument, so two instruments may share a picture.
        std::set<std::string> pictures{ShownBy(*plain)};
        for (int i = 0; i < entry->variantsLength(); ++i) {
            SCOPED_TRACE(i);
            const Engine::EntityTemplate* skin = entry->GetSkin(i).objectTemplate().Get();
            ASSERT_NE(skin, nullptr);
            EXPECT_TRUE(instrument.carriesTheInstrument(*skin));
            Engine::Entity* made = Engine::Instantiate(*skin);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->GetName(), plain->GetName());
            EXPECT_TRUE(pictures.insert(ShownBy(*made)).second) << ShownBy(*made) << " is shown by another skin or the default";
            // Each skin is removed at once, before the next one is made, so copies do not pile up
            // in the scene during the loop.
            Engine::DestroyImmediate(made);
        }
        Engine::DestroyImmediate(plain);
    }
    // A database left registered would be handed to later tests, which expect to load one from
    // their own resources root.
    database->Dispose();
    Engine::Resources::SetRoot(before);
}

}  // namespace
