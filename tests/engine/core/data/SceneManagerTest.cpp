/*
 * Checks how SceneManager lists, loads, activates and unloads scenes. SetUp writes a small set of
 * scene files and subscribes handlers that turn scene events into strings in events_, so a test
 * can compare the exact order of events. Asynchronous operations advance only while the harness
 * steps frames, and journal_ tells which components woke and in what order.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "tests/engine/core/data/DataFixture.h"

using namespace Engine;
using namespace DataTest;

namespace {

class Scenes : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // List position is the build index: InitScene 0, MainMenu 1, Shop 2, Broken 3, Gone 4.
        // Gone is listed but gets no file, and Broken gets a file with an unknown component type.
        BuildList({"InitScene", "MainMenu", "Shop", "Broken", "Gone"});
        Scene("InitScene", R"({"id": 1, "name": "Boot"})");
        // The file order runs against the execution order: the late waker is listed first and an
        // early one last. Early sits under the inactive Panel, so it must not wake although its
        // type runs early.
        Scene("MainMenu", R"(
          {"id": 1, "name": "Late", "components": [{"type": "LateWaker"}]},
          {"id": 2, "name": "Panel", "active": false, "components": [{"type": "Waker"}]},
          {"id": 3, "name": "Early", "parent": 2, "components": [{"type": "EarlyWaker"}]},
          {"id": 4, "name": "Middle", "components": [{"type": "Waker"}]},
          {"id": 5, "name": "First", "components": [{"type": "EarlyWaker"}]})");
        Scene("Shop", R"({"id": 1, "name": "Counter", "components": [{"type": "Waker"}]})");
        Write("Scenes/Broken.scene.json", R"({"entities": [{"id": 1, "components": [{"type": "Missing"}]}]})");
        events_.clear();
        using Loaded = Event<const SceneInfo&, LoadSceneMode>;
        using Unloaded = Event<const SceneInfo&>;
        using Changed = Event<const SceneInfo&, const SceneInfo&>;
        // Gives strings such as "loaded MainMenu#1 single"; the number is the build index.
        SceneManager::SceneLoaded().Add(Loaded::Handler::Lambda([this](const SceneInfo& s, LoadSceneMode mode) {
            events_.push_back("loaded " + s.name + "#" + std::to_string(s.buildIndex) +
                              (mode == LoadSceneMode::Single ? " single" : " additive"));
        }));
        SceneManager::SceneUnloaded().Add(
            Unloaded::Handler::Lambda([this](const SceneInfo& s) { events_.push_back("unloaded " + s.name); }));
        SceneManager::ActiveSceneChanged().Add(Changed::Handler::Lambda([this](const SceneInfo& from, const SceneInfo& to) {
            events_.push_back("active " + from.name + " -> " + to.name);
        }));
    }
    std::vector<std::string> events_;
};

TEST_F(Scenes, BuildListAnswersIndicesAndWhatCanLoad) {
    EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 5);
    EXPECT_EQ(SceneManager::SceneNameAt(0), "InitScene");
    EXPECT_EQ(SceneManager::BuildIndexOf("Shop"), 2);
    EXPECT_EQ(SceneManager::BuildIndexOf("Nowhere"), -1);
    EXPECT_TRUE(SceneManager::CanLoad("MainMenu"));
    EXPECT_FALSE(SceneManager::CanLoad("Gone")) << "listed, but no file";
    EXPECT_FALSE(SceneManager::CanLoad("Nowhere"));
}

TEST_F(Scenes, AsyncLoadHoldsAtTheGateThenActivatesInExecutionOrder) {
    auto op = SceneManager::LoadSceneAsync("MainMenu");
    // Closed before the first step, so the load cannot activate before the gate is looked at.
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        harness_.Step();
        progress.push_back(op->Progress());
    }
    // Progress grows by 0.3 a frame and stops at 0.9 from the third step on; the last tenth
    // belongs to activation.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(Entity::Find("Late"), nullptr) << "nothing is built while the gate is held";
    EXPECT_TRUE(journal_.empty());

    bool completed = false;
    // Added while the operation is still pending, so the flag can only be set by the activation
    // that follows.
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    op->SetAllowSceneActivation(true);
    // One frame after the gate opens is enough to build the scene, wake it and complete the
    // operation.
    harness_.Step();
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(op->HasError()) << op->Error();
    EXPECT_TRUE(completed);
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(Only(journal_, "Awake"), (Journal{"First:Awake", "Middle:Awake", "Late:Awake"}))
        << "execution order across every root; the inactive panel sleeps";
    // Late, Panel, Middle and First are roots; Early is a child of Panel and is not counted.
    EXPECT_EQ(SceneManager::GetActiveScene().RootEntities().size(), 4u);
    // A single load unloads the old scene, then switches the active scene, and reports the new one
    // as loaded last.
    EXPECT_EQ(events_, (std::vector<std::string>{"unloaded Untitled", "active Untitled -> MainMenu", "loaded MainMenu#1 single"}));
}

TEST_F(Scenes, AdditiveScenesLoadBesideAndUnloadWithTheirEvents) {
    ASSERT_TRUE(SceneManager::LoadScene("InitScene"));
    // Drops the events of the setup load, so the list compared below starts with Shop.
    events_.clear();
    auto shop = SceneManager::LoadSceneAsync("Shop", LoadSceneMode::Additive);
    StepUntilDone(*shop);
    ASSERT_TRUE(shop->IsDone());
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // An additive load leaves the active scene alone, which is why no "active" entry shows up in
    // the events below.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "InitScene");
    EXPECT_TRUE(Entity::Find("Counter"));
    EXPECT_EQ(Entity::Find("Counter")->GetScene(), shop->GetScene().Get());

    auto unload = SceneManager::UnloadSceneAsync("Shop");
    EXPECT_FALSE(unload->IsDone());
    StepUntilDone(*unload);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(unload->HasError());
    EXPECT_EQ(Entity::Find("Counter"), nullptr);
    // The SceneInfo kept by the finished load operation follows the scene and reports that it is
    // gone.
    EXPECT_FALSE(shop->GetScene().IsLoaded());
    EXPECT_EQ(events_, (std::vector<std::string>{"loaded Shop#2 additive", "unloaded Shop"}));

    // With Shop gone, InitScene is the only scene left. The refused unload still completes, so
    // waiting code does not hang; it carries an error instead.
    auto last = SceneManager::UnloadSceneAsync("InitScene");
    StepUntilDone(*last);
    EXPECT_TRUE(last->HasError()) << "the last loaded scene stays";
    EXPECT_TRUE(SceneManager::GetSceneByName("InitScene").IsLoaded());

    SceneInfo made = SceneManager::CreateScene("HiddenMenu");
    EXPECT_TRUE(made.IsLoaded());
    // A scene made at run time is loaded but stands outside the build list, hence -1.
    EXPECT_EQ(made.buildIndex, -1);
    EXPECT_TRUE(SceneManager::SetActiveScene(made));
    EXPECT_EQ(events_.back(), "active InitScene -> HiddenMenu");
    // The name is taken by the scene made above, so the second call gives back an invalid
    // SceneInfo.
    EXPECT_FALSE(SceneManager::CreateScene("HiddenMenu").IsValid());
}

TEST_F(Scenes, ScenesThatCannotLoadSayWhyAndLoadNothing) {
    ASSERT_TRUE(SceneManager::LoadScene("InitScene"));
    events_.clear();
    struct Case {
        const char* scene;
        const char* error;
    };
    // Each case fails one stage later than the one before: the name is not listed, the listed
    // scene has no file, the file has bad content.
    const Case cases[] = {
        {"Nowhere", "not in the build list"},
        {"Gone", "no scene file"},
        {"Broken", "Broken.scene.json: /entities/0/components/0/type: unknown type 'Missing'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        auto op = SceneManager::LoadSceneAsync(c.scene);
        StepUntilDone(*op);
        ASSERT_TRUE(op->IsDone());
        EXPECT_TRUE(op->HasError());
        // The reason has to reach both the operation, for the caller, and the log as an error.
        EXPECT_NE(op->Error().find(c.error), std::string::npos) << op->Error();
        EXPECT_TRUE(harness_.GetLog().Contains(c.error, LogKind::Error));
        EXPECT_EQ(SceneManager::GetActiveScene().name, "InitScene") << "the old scene stays";
        EXPECT_EQ(SceneManager::SceneCount(), 1);
    }
    // Not even an "unloaded" event: the current scene is kept until the new one is known to be
    // loadable.
    EXPECT_TRUE(events_.empty());
    // The list has five entries, so index 12 is out of range; the operation has its error at once,
    // with no frame stepped.
    auto outOfRange = SceneManager::LoadSceneAsync(12);
    EXPECT_TRUE(outOfRange->HasError());
}

TEST_F(Scenes, LoadsTakeEffectInTheOrderAsked) {
    auto first = SceneManager::LoadSceneAsync("Shop", LoadSceneMode::Additive);
    first->SetAllowSceneActivation(false);
    auto second = SceneManager::LoadSceneAsync("InitScene", LoadSceneMode::Additive);
    // Three steps bring an ungated load to 0.9, so eight would let the second finish if it were
    // not queued behind the first.
    for (int i = 0; i < 8; ++i) harness_.Step();
    EXPECT_FALSE(second->IsDone()) << "a held load holds the ones behind it";
    first->SetAllowSceneActivation(true);
    // Waiting on the second is enough, since it cannot finish before the first.
    StepUntilDone(*second);
    EXPECT_TRUE(first->IsDone() && second->IsDone());
    EXPECT_EQ(events_, (std::vector<std::string>{"loaded Shop#2 additive", "loaded InitScene#0 additive"}));
}

}  // namespace
