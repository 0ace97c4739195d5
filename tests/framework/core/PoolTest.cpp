// Pools, the pool manager and the tag-keyed object pooler, with templates built in the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EntityDocument.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "framework/core/ObjectPooler.h"
#include "framework/core/PoolManager.h"
#include "framework/core/Register.h"

namespace {

// Wraps one entity in template JSON and parses it. Both arguments are pasted in unescaped, so name
// must need no escaping and components must be a JSON array; "Star" alone gives an entity with id
// 1 and an empty component list. Pools take the raw pointer from get(), so the caller has to keep
// the returned shared_ptr for as long as a pool uses it.
std::shared_ptr<Engine::EntityTemplate> MakeTemplate(const std::string& name, const std::string& components = "[]") {
    std::vector<Engine::DataError> errors;
    auto document = Engine::EntityDocument::Parse(R"({"entities": [{"id": 1, "name": ")" + name + R"(", "components": )" + components + "}]}",
                                                  "test/" + name + ".template.json", Engine::DocumentKind::Template, errors);
    EXPECT_TRUE(errors.empty());
    return std::make_shared<Engine::EntityTemplate>(document);
}

// Counts the instances in use. References to destroyed objects test false and are skipped, and an
// object under an inactive parent does not count.
int ActiveCount(const Pool& pool) {
    int n = 0;
    for (const auto& instance : pool.Instances())
        if (instance && instance->IsActiveInHierarchy()) ++n;
    return n;
}

// The harness is declared first because members are built in order and the manager's entity needs
// it. The entity starts without a PoolManager, so each test decides when to add one.
class PoolTest : public ::testing::Test {
protected:
    Engine::Testing::Harness harness;
    std::shared_ptr<Engine::EntityTemplate> star = MakeTemplate("Star");
    Engine::Entity& managerEntity = Engine::Entity::Create("Pools");
};

TEST_F(PoolTest, APoolHandsOutFreeInstancesFirstAndGrowsOnlyWhenAllowed) {
    auto& manager = managerEntity.AddComponent<PoolManager>();
    Pool* growing = manager.AddNewPool("Stars", star.get(), 3);
    ASSERT_NE(growing, nullptr);
    ASSERT_EQ(growing->Instances().size(), 3u);
    EXPECT_EQ(growing->Instances()[0]->GetParent(), manager.objectsContainer.Get());
    EXPECT_EQ(manager.objectsContainer->GetName(), "PooledObjects");

    std::vector<Engine::Entity*> taken;
    // Objects taken with true come back active, which marks them as in use. Three takes use up the
    // three prepared instances without lengthening the list; only the fourth makes a new one.
    for (int i = 0; i < 3; ++i) taken.push_back(growing->GetPooledObject(true));
    EXPECT_EQ(growing->Instances().size(), 3u);
    Engine::Entity* fourth = growing->GetPooledObject(true);
    EXPECT_EQ(growing->Instances().size(), 4u);
    EXPECT_TRUE(fourth->IsActiveSelf());

    taken[1]->SetActive(false);  // given back
    // An inactive object counts as free, so this one is found before the pool grows. It is moved
    // to the given position and activated again, which makes all four active.
    EXPECT_EQ(growing->GetPooledObject(Engine::Vector3(1, 2, 0)), taken[1]);
    EXPECT_EQ(taken[1]->GetTransform().Position(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(ActiveCount(*growing), 4);

    // The last argument forbids growth: with both instances out, the third request gets null and
    // the list stays at 2. This pool has no manager, so it is filled by hand.
    Pool fixed("Fixed", star.get(), 2, false);
    fixed.InitializePool();
    EXPECT_NE(fixed.GetPooledObject(true), nullptr);
    EXPECT_NE(fixed.GetPooledObject(true), nullptr);
    EXPECT_EQ(fixed.GetPooledObject(true), nullptr);
    EXPECT_EQ(fixed.Instances().size(), 2u);
}

TEST_F(PoolTest, ReloadingAndClearingKeepTheListTrue) {
    auto& manager = managerEntity.AddComponent<PoolManager>();
    Pool* pool = manager.AddNewPool("Stars", star.get(), 5);
    // The Ref compares equal to null once its entity is destroyed, which a raw pointer could not
    // show.
    const Engine::Ref<Engine::Entity> last = pool->Instances().back().Get();
    pool->poolSize = 2;
    // Going from 5 to 2 shortens the list at once, while the destruction of the removed objects is
    // checked only after a step.
    pool->ReloadPool();
    EXPECT_EQ(pool->Instances().size(), 2u);
    harness.Step();
    EXPECT_EQ(last, nullptr);  // the surplus came off the end

    pool->poolSize = 4;
    // Reloading works in both directions: here the manager's call fills the list from 2 up to 4.
    manager.ReloadPools();
    EXPECT_EQ(pool->Instances().size(), 4u);

    // One destroyed from outside is forgotten, not handed out.
    Engine::DestroyImmediate(pool->Instances()[0].Get());
    // The list held 4 with one dead entry. That entry is dropped and one of the 3 living instances
    // is returned, so nothing new is made.
    Engine::Entity* got = pool->GetPooledObject(true);
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got->IsAlive());
    EXPECT_EQ(pool->Instances().size(), 3u);

    pool->ClearPool();
    EXPECT_TRUE(pool->Instances().empty());
    harness.Step();
    EXPECT_NE(pool->GetPooledObject(true), nullptr);  // grows anew instead of handing out the dead

    // A pool without a template logs an error when filled, and a request to it returns null.
    Pool empty("Empty", nullptr, 3);
    empty.InitializePool();
    EXPECT_TRUE(harness.GetLog().Contains("There's no attached prefab at pool: \"Empty\"", Engine::LogKind::Error));
    EXPECT_EQ(empty.GetPooledObject(), nullptr);
}

TEST_F(PoolTest, AuthoredPoolsFillAtCreationEvenPastADuplicateName) {
    auto other = MakeTemplate("Bubble");
    // The entity is off while the list is written, so the pools fill on activation, when all three
    // entries are in place.
    managerEntity.SetActive(false);
    auto& manager = managerEntity.AddComponent<PoolManager>();
    manager.pools.emplace_back("Stars", star.get(), 2);
    manager.pools.emplace_back("Stars", star.get(), 7);
    manager.pools.emplace_back("Bubbles", other.get(), 3);
    managerEntity.SetActive(true);

    EXPECT_TRUE(harness.GetLog().Contains("\"Stars\" exists already", Engine::LogKind::Error));
    ASSERT_NE(PoolManager::GetPoolByName("Stars"), nullptr);
    // The first entry with a name wins: 2 instances, not 7. The duplicate is only logged, and
    // Bubbles, which comes after it, is still filled.
    EXPECT_EQ(PoolManager::GetPoolByName("Stars")->Instances().size(), 2u);
    ASSERT_NE(PoolManager::GetPoolByName("Bubbles"), nullptr);
    EXPECT_EQ(PoolManager::GetPoolByName("Bubbles")->Instances().size(), 3u);
    EXPECT_EQ(PoolManager::GetPoolByName("Bubbles")->Instances()[0]->GetName(), "Bubble(Clone)");
    EXPECT_EQ(PoolManager::GetPoolByName("None"), nullptr);
}

// A record starts with an update count of 1. The new size is the average, (4 + 10) / 2 = 7, and
// the count rises to 2.
TEST_F(PoolTest, CachedSizesAverageAndReloadTheirLevel) {
    PoolCache record("Stars", 4);
    record.UpdateSize(10);
    EXPECT_EQ(record.poolSize, 7);
    EXPECT_EQ(record.updatesCount, 2);
    EXPECT_TRUE(harness.GetLog().Contains("## updating cache for Stars old value: 4 new val: 10 updates count: 1"));
    EXPECT_TRUE(harness.GetLog().Contains("## new size: 7 updates count:2"));

    auto& manager = managerEntity.AddComponent<PoolManager>();
    manager.InitializeCache("Level1");
    EXPECT_TRUE(harness.GetLog().Contains("There is no cache"));
    manager.cache.UpdateCache("Level1", {record});
    Pool* pool = manager.AddNewPool("Stars", star.get(), 1);
    pool->poolSize = 3;
    manager.InitializeCache("Level1");
    // The known level reloads the pool, which grows from 1 instance to its own poolSize of 3, not
    // to the 7 in the record.
    EXPECT_EQ(pool->Instances().size(), 3u);
    manager.OnCachedLevelComplete();
    EXPECT_TRUE(manager.currentCacheId.empty());
}

// Keeps the item name passed to it on spawning, so that the test can see the pooler reach
// components through IPooledObject.
struct Spawned : Engine::Behaviour, IPooledObject {
    std::string item;
    void OnObjectSpawn(const std::string& itemName) override { item = itemName; }
};

TEST(ObjectPooler, HandsEachObjectOutOnce) {
    Engine::Testing::Harness harness;
    // The template below names this type in its JSON, so it has to be registered before an entity
    // is built from it.
    Engine::TypeRegistry::Get().Component<Spawned>("PoolTestSpawned").Base("Behaviour");
    auto fan = MakeTemplate("Fan", R"([{"type": "PoolTestSpawned"}])");
    auto& entity = Engine::Entity::Create("Pooler");
    // Switched off so that the pool entry is present before the pooler wakes; the step further
    // down then lets it start.
    entity.SetActive(false);
    auto& pooler = entity.AddComponent<ObjectPooler>();
    pooler.pools.push_back({"microbefan", fan.get(), 2});
    entity.SetActive(true);
    harness.Step();  // starts
    EXPECT_EQ(ObjectPooler::Instance.Get(), &pooler);

    Engine::Entity* first = pooler.SpawnFromPool("microbefan", "candy", Engine::Vector3(3, 0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(first->GetTransform().Position(), Engine::Vector3(3, 0, 0));
    ASSERT_NE(first->GetComponent<Spawned>(), nullptr);
    EXPECT_EQ(first->GetComponent<Spawned>()->item, "candy");
    EXPECT_NE(pooler.SpawnFromPool("microbefan", "apple", {}), nullptr);
    // Both objects of the pool are out, so the third request gets null: this pooler neither grows
    // nor takes back an object in use. An unknown tag is treated as a wrong argument and throws.
    EXPECT_EQ(pooler.SpawnFromPool("microbefan", "pear", {}), nullptr);
    EXPECT_THROW(pooler.SpawnFromPool("unknown", "x", {}), std::invalid_argument);
}

}  // namespace

namespace {

TEST(PoolData, AuthoredPoolsLoadWithTheirTemplatesFromContent) {
    // The JSON refers to PoolManager and its fields by name, so the types must be registered
    // before the template is loaded.
    Engine::RegisterCoreTypes(Engine::TypeRegistry::Get());
    Vorn::Register(Engine::TypeRegistry::Get());
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto root = std::filesystem::temp_directory_path() / ("fwb-pools-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(root / "Star.template.json") << R"({"entities": [{"id": 1, "name": "Star"}]})";
    // Stars refers to its template by asset name, resolved under the root set below. Missing has
    // no objectToPool and must end in a logged error without stopping the load.
    std::ofstream(root / "Level.template.json") << R"({"entities": [{"id": 1, "name": "Level", "components": [
        {"type": "PoolManager", "fields": {"poolType": "Local", "pools": [
            {"name": "Stars", "objectToPool": {"asset": "Star"}, "poolSize": 2, "willGrow": false},
            {"name": "Missing", "poolSize": 4}]}}]}]})";
    Engine::Resources::SetRoot(root.string());
    {
        // The inner block ends the harness before the content root is reset and the files are
        // deleted.
        Engine::Testing::Harness harness;
        auto level = Engine::Resources::LoadTemplate("Level");
        ASSERT_TRUE(level);
        ASSERT_NE(Engine::Instantiate(*level), nullptr);
        Pool* stars = PoolManager::GetPoolByName("Stars");
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->Instances().size(), 2u);
        EXPECT_FALSE(stars->willGrow);
        EXPECT_EQ(stars->Instances()[0]->GetName(), "Star(Clone)");
        EXPECT_TRUE(harness.GetLog().Contains("There's no attached prefab at pool: \"Missing\"", Engine::LogKind::Error));
    }
    Engine::Resources::SetRoot("");
    std::filesystem::remove_all(root);
}

}  // namespace
