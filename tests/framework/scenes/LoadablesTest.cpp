// Loadables behind the fade: queue order, progress shares, loadables queued while the runner
// works, failing work, the load modes, the byte texts and the engine-operation wrapper.
#include <stdexcept>

#include "SceneTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/ServiceMessage.h"
#include "framework/scenes/LoadableAsyncOperation.h"
#include "framework/scenes/LoadableObject.h"

namespace SceneTests {
namespace {

using Engine::LogKind;
using Vorn::LoadableObject;
using Vorn::LoadSteps;

// Work of a set number of frames whose progress is what the test says; can throw midway.
class Work : public LoadableObject {
public:
    Work(std::string id, int frames) : LoadableObject(std::move(id)), frames_(frames) {}
    // Stays at the set value however many frames have run, which lets the tests work out the
    // expected shares exactly.
    float progress() const override { return shownProgress; }
    // The steps keep a bare pointer to this object, so it has to outlive them; the tests that run
    // work hold it in a shared_ptr.
    LoadSteps GetInstruction() override { return Run(this); }

    float shownProgress = 0.5f;
    bool throwMidway = false;
    int started = 0;
    int framesRun = 0;
    // Called from inside the running work, for tests that must act while the runner is busy.
    std::function<void()> midway;

private:
    static LoadSteps Run(Work* self) {
        ++self->started;
        for (int i = 0; i < self->frames_; ++i) {
            // With 10 frames this is i = 5, after five counted frames; with one frame it is the
            // first pass, and with none it is never reached. The callback goes before the throw,
            // so both can be used together, and a throwing work leaves framesRun at frames_ / 2.
            if (i == self->frames_ / 2) {
                if (self->midway) self->midway();
                if (self->throwMidway) throw std::runtime_error("disk full");
            }
            // Counted before the yield, so a test waiting for a number of frames below frames_ is
            // sure to find the work still unfinished.
            ++self->framesRun;
            co_yield Engine::NextFrame{};
        }
    }
    int frames_;
};

class LoadablesTest : public SceneFixture {};

TEST_F(LoadablesTest, QueuedLoadablesRunInOrderAndShareTheProgress) {
    // 120 frames give the displayed progress, which moves gradually, time to settle on its target
    // before it is measured.
    auto first = std::make_shared<Work>("first", 120);
    auto second = std::make_shared<Work>("second", 10);
    auto third = std::make_shared<Work>("third", 120);
    first->LoadForNextScene();
    second->LoadForNextScene();
    third->LoadForNextScene();
    // Disposing marks it done but leaves it in the queue: the log still counts 3 loadables, and
    // each share remains one third.
    second->Dispose();  // done before the transition: skipped
    ProgressRecorder progress;
    SceneLoaderBase::OnLoadProgressChange() += progress.Callback();

    SceneLoaderBase::SwitchToScene("Map");
    // Stops inside the third work, after more than 110 of its 120 frames, when the first is over
    // and the scene load has not begun.
    ASSERT_TRUE(RunUntil([&] { return third->framesRun > 110; }));
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(second->started, 0);
    EXPECT_EQ(Active(), "MainMenu") << "the scene loads after the loadables";
    // Targets: 0 + 0.5/3 for the first, 2/3 + 0.5/3 for the third; reached by now.
    EXPECT_NEAR(progress.values.back(), 2.0f / 3.0f + 0.5f / 3.0f, 1e-4);
    // The first 60 reported values are taken to fall within the 120 frames of the first work. At a
    // progress of 0.5 its share tops out at 0.5/3, about 0.167, so a higher value would mean that
    // another loadable's share was counted too early.
    const float duringFirst = *std::max_element(progress.values.begin(), progress.values.begin() + 60);
    EXPECT_LE(duringFirst, 0.5f / 3.0f + 1e-4);
    EXPECT_TRUE(Log().Contains("Load resources for scene count: 3"));
    EXPECT_TRUE(Log().Contains("Load resources for scene: first"));
    EXPECT_FALSE(Log().Contains("Load resources for scene: second"));

    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(third->isDone());
    EXPECT_EQ(Active(), "Map");
    EXPECT_TRUE(Log().Contains("Load resources for scene done!"));
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
}

TEST_F(LoadablesTest, ALoadableQueuedWhileTheRunnerWorksFinishesInTheSameTransition) {
    auto first = std::make_shared<Work>("first", 20);
    auto late = std::make_shared<Work>("late", 20);
    // Runs at the tenth of the 20 frames, when the transition is already working through its
    // queue. No second SwitchToScene follows, so the late work can only finish if the runner looks
    // at the queue again.
    first->midway = [late] { late->LoadForNextScene(); };
    first->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("Map");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(late->isDone());
    EXPECT_EQ(late->started, 1);
}

TEST_F(LoadablesTest, WorkThatThrowsCountsAsDoneAndTheTransitionGoesOn) {
    // A loadable whose own enumeration throws at its top, one whose inner work throws, and
    // one started with LoadAsync whose work throws before the transition waits for it.
    struct Raw : Vorn::ILoadable {
        std::string identifier() const override { return "raw"; }
        bool isDone() const override { return done; }
        float progress() const override { return 0; }
        std::string GetProgressBytesString() const override { return {}; }
        // Implements the interface directly, without the handling LoadableObject puts around its
        // work, so the exception comes straight out of the steps the runner is advancing.
        LoadSteps GetEnumerator() override {
            ++runs;
            return Fail();
        }
        // The only place that sets done. When isDone is true after the failure, the loadable must
        // have been disposed, since its own steps never got that far.
        void Dispose() override { done = true; }
        static LoadSteps Fail() {
            // Yielding once first makes the throw happen when the steps are resumed, not when they
            // are first obtained.
            co_yield Engine::NextFrame{};
            throw std::runtime_error("bad header");
        }
        bool done = false;
        // Counts how often the steps were asked for. A failed loadable that stayed not done and
        // queued could be started over and over; the check for 1 rules that out.
        int runs = 0;
    };
    auto raw = std::make_shared<Raw>();
    auto inner = std::make_shared<Work>("inner", 10);
    inner->throwMidway = true;
    auto async = std::make_shared<Work>("async", 10);
    async->throwMidway = true;
    // Started here and queued below, so the transition meets a load that is already under way;
    // started must stay 1.
    async->LoadAsync();
    SceneLoaderBase::AddLoadable(raw);
    inner->LoadForNextScene();
    async->LoadForNextScene();

    SceneLoaderBase::SwitchToScene("Map");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    EXPECT_EQ(raw->runs, 1) << "a failed loadable is not run again and again";
    EXPECT_TRUE(raw->isDone() && inner->isDone() && async->isDone());
    EXPECT_EQ(async->started, 1);
    EXPECT_EQ(Log().Count("Loadable runtime_error - bad header", LogKind::Exception), 1u);
    // Two entries, one each for inner and async; the bad header of raw is counted separately
    // above. Each failure is thus logged exactly once.
    EXPECT_EQ(Log().Count("Loadable runtime_error - disk full", LogKind::Exception), 2u);
}

TEST_F(LoadablesTest, ADownloadShowsItsBytesUntilItEnds) {
    // Nothing is fetched from the address, since Work supplies its own steps; it serves only as
    // the identifier.
    auto download = std::make_shared<Work>("https://cdn.velmora.example/en.locale", 60);
    // Together with the fixed progress of 0.5 this gives 1024 of 2048 bytes, hence the text 1/2
    // Kb.
    download->content_length = 2048;
    download->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("Map");
    ASSERT_TRUE(RunUntil([&] { return download->framesRun > 30; }));
    // Found by the plain message although the text shown has the byte count in front. The box is
    // kept so that its state can still be asked after the transition has closed it.
    auto box = Vorn::SceneManagement::LoaderMessages::FindOpen("Please wait, the update is downloading.");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Text(), "1/2 Kb Please wait, the update is downloading.");
    Vorn::ServiceMessage* line = Vorn::ServiceMessage::Instance();
    // Has to stop the test here, because the lines below dereference both the instance and its
    // message.
    ASSERT_TRUE(line && !line->is_empty_prefab);
    EXPECT_TRUE(line->GetEntity().IsActiveSelf());
    EXPECT_EQ(line->message->GetText(), box->Text());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(line->GetEntity().IsActiveSelf());
}

TEST_F(LoadablesTest, ProgressMovesWhileTheGameIsPaused) {
    auto work = std::make_shared<Work>("paused", 120);
    // As the only loadable it owns the whole range, so the target is 1.0.
    work->shownProgress = 1.0f;
    work->LoadForNextScene();
    ProgressRecorder progress;
    SceneLoaderBase::OnLoadProgressChange() += progress.Callback();
    // Scaled time stands still from here on. Only progress driven by unscaled time can pass 0.9
    // within the 100 frames waited for.
    Engine::Time::SetTimeScale(0.0f);
    SceneLoaderBase::SwitchToScene("Map");
    ASSERT_TRUE(RunUntil([&] { return work->framesRun > 100; }));
    EXPECT_GT(progress.values.back(), 0.9f);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(LoadablesTest, LoadModes) {
    // LoadAsync, then a transition: it waits on the running load without a second start.
    auto async = std::make_shared<Work>("async", 90);
    // The second call changes the mode but not the running work: loadMode ends as
    // modeLoadForNextScene while started stays 1.
    async->LoadAsync().LoadForNextScene();
    SceneLoaderBase::SwitchToScene("Map");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(async->isDone());
    EXPECT_EQ(async->started, 1);
    EXPECT_EQ(async->loadMode, LoadableObject::modeLoadForNextScene);

    // Attached to every scene while nothing runs: an offer, queued into the next transition.
    auto everywhere = std::make_shared<Work>("everywhere", 5);
    everywhere->SetNecessaryFor({});
    // An offer is kept apart from the queue: FindOffer sees it while Loadables is still empty, and
    // it moves over when a transition begins.
    EXPECT_NE(SceneLoaderBase::FindOffer<Work>(), nullptr);
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
    SceneLoaderBase::SwitchToScene("MainMenu");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(everywhere->isDone());
    EXPECT_TRUE(Log().Contains("Load resources for scene: everywhere"));

    // Attached during a transition into one of its scenes: queued into that transition at once.
    auto forMap = std::make_shared<Work>("forMap", 5);
    SceneLoaderBase::SwitchToScene("Map");
    // No frame has run since SwitchToScene, so the transition must count as under way as soon as
    // that call returns. The very next line already finds the work in the queue.
    forMap->SetNecessaryFor({"Map"});
    EXPECT_EQ(SceneLoaderBase::FindLoadable<Work>(), forMap);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(forMap->isDone());

    // Done loadables are refused and say so.
    forMap->LoadForNextScene();
    // The refusal is a logged error, not an exception, and the queue stays empty.
    EXPECT_TRUE(Log().Contains("LoadableObject already loaded, but you try call LoadForNextScene().", LogKind::Error));
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());

    // Removing by identifier disposes every queued one of that name.
    auto a = std::make_shared<Work>("same", 5);
    auto b = std::make_shared<Work>("same", 5);
    a->LoadForNextScene();
    b->LoadForNextScene();
    // Neither work has run a frame, so isDone can only have become true through the disposal.
    SceneLoaderBase::RemoveLoadable(std::string("same"));
    EXPECT_TRUE(a->isDone() && b->isDone());
    EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
}

TEST_F(LoadablesTest, BytesToStringIsTheSameOnEveryMachine) {
    struct Case {
        int64_t current, total;
        const char* text;
    };
    // The total picks the unit for both numbers: 512 of 1024 is 0.5/1 Kb, and 5 bytes of 3 Gb show
    // as 0. Gb is the largest unit, hence 1024/1024 Gb. At most two decimals are kept and trailing
    // zeros dropped: 1029/1024 = 1.0049 gives 1, while 1034/1024 = 1.0098 gives 1.01.
    for (const Case c : {Case{100, 512, "100/512 b"}, Case{512, 1024, "0.5/1 Kb"}, Case{1572864, 10485760, "1.5/10 Mb"},
                         Case{0, 0, "0/0 b"}, Case{1023, 1023, "1023/1023 b"}, Case{1048576, 1048576, "1/1 Mb"},
                         Case{5, 3221225472LL, "0/3 Gb"}, Case{1099511627776LL, 1099511627776LL, "1024/1024 Gb"},
                         Case{1029, 2048, "1/2 Kb"}, Case{1034, 2048, "1.01/2 Kb"},
                         Case{2176, 4096, "2.12/4 Kb"} /* 2.125: a half goes to the even neighbour */}) {
        EXPECT_EQ(LoadableObject::BytesToString(c.current, c.total), c.text) << c.current << "/" << c.total;
    }
    Work sized("sized", 1);
    // Until a content length is known the text is empty, not 0/0 b.
    EXPECT_EQ(sized.GetProgressBytesString(), "");
    sized.content_length = 2048;
    EXPECT_EQ(sized.GetProgressBytesString(), "1/2 Kb");
}

TEST_F(LoadablesTest, OnlyAbsoluteHttpsAddressesAreUrls) {
    struct Case {
        const char* identifier;
        bool url;
    };
    // The scheme matches in any case, and a port, query and fragment are allowed. Refused are an
    // empty host, an empty label in the host, a raw space, a percent sign without two hex digits,
    // and a plain resource path.
    for (const Case c : {Case{"https://cdn.velmora.example/bundles/en.locale", true}, Case{"HTTPS://host/a?b=c#d", true},
                         Case{"https://host:8443/x%20y", true}, Case{"http://host/x", false}, Case{"https://", false},
                         Case{"https:///path", false}, Case{"https://host/a b", false}, Case{"https://host/%zz", false},
                         Case{"LanguageText/Text", false}, Case{"", false}, Case{"https://ho..st/", false},
                         Case{"ftp://host/file", false}}) {
        Work work(c.identifier, 1);
        EXPECT_EQ(work.IsValidURL(), c.url) << c.identifier;
    }
}

TEST_F(LoadablesTest, AnEngineOperationAsALoadable) {
    // A null operation counts as finished from the start, with an empty identifier.
    auto none = std::make_shared<Vorn::LoadableAsyncOperation>(nullptr);
    EXPECT_TRUE(none->isDone());
    EXPECT_EQ(none->identifier(), "");
    int calls = 0;
    none->OnComplete([&](const auto& operation) {
        EXPECT_EQ(operation, nullptr);
        ++calls;
    });
    // No frame has run, so on a finished wrapper the callback is called within OnComplete itself,
    // with the null operation passed on.
    EXPECT_EQ(calls, 1);
    // A missing callback is an error of the caller and throws, even though the operation is
    // already done.
    EXPECT_THROW(none->OnComplete(nullptr), std::invalid_argument);

    auto request = Engine::Resources::LoadAsync("ProjectSettings");
    bool completed = false;
    // Wraps the request in a loadable and registers the callback in one call; the wrapper can then
    // be queued like other work.
    auto wrapper = Vorn::LoadableExtensions::OnComplete(request, [&](const auto&) { completed = true; });
    wrapper->LoadForNextScene();
    EXPECT_FALSE(wrapper->identifier().empty());
    SceneLoaderBase::SwitchToScene("Map");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(completed);
    EXPECT_TRUE(wrapper->isDone());
}

}  // namespace
}  // namespace SceneTests
