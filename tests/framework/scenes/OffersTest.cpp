// The offer walk between scenes: priorities, invalid and throwing offers, a redirect to an
// offer's scene and back, the wait for a full-screen advert, the scene-offer base's rules and
// the offers made automatically.
#include <stdexcept>

#include "SceneTestSupport.h"
#include "engine/core/Time.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/scenes/SceneOfferBase.h"
#include "framework/scenes/SleeplessSceneOffer.h"

namespace SceneTests {
namespace {

using Engine::LogKind;
using Vorn::OfferReply;
using Vorn::ADS::Core::AdsInterop;
using Vorn::SceneManagement::SceneOfferBase;

// An offer that records when it is asked and answers as told.
class Probe : public Vorn::ISceneOffer {
public:
    // The list of names is shared by several probes, so that it gives the order between them. The
    // probe does not own it, and it must outlive every call to TryShow.
    Probe(std::string name, int priority, std::vector<std::string>* asked)
        : name_(std::move(name)), priority_(priority), asked_(asked) {}
    // An empty offer would be turned away by AddOffer, so a probe has to say it is not empty.
    bool IsEmpty() override { return false; }
    bool IsValid() override { return valid; }
    int priority() const override { return priority_; }
    OfferReply TryShow(const std::string& current, const std::string& target) override {
        // The name is recorded before the throw, so an offer that breaks still appears in the
        // order.
        asked_->push_back(name_);
        lastCurrent = current;
        lastTarget = target;
        if (throws) throw std::runtime_error(name_ + " broke");
        // The hook runs before the reply goes back, and so before the loader can act on that
        // reply. The advert tests use this to open, or open and close, an advert too early for the
        // transition to hear of it.
        if (onShow) onShow();
        return reply;
    }
    std::vector<std::string> ScenesList() override { return {}; }
    std::string OfferScene() override { return scene; }

    // These fields are public so that a test can change the answer after the offer has been added.
    bool valid = true;
    bool throws = false;
    OfferReply reply = OfferReply::Skipped;
    std::string scene;
    std::string lastCurrent, lastTarget;
    std::function<void()> onShow;

private:
    std::string name_;
    int priority_;
    std::vector<std::string>* asked_;
};

// The rate-me kind: its own scene after the scenes it lists.
class SceneOffer : public SceneOfferBase {
public:
    int priority() const override { return 50; }
    std::string OfferScene() override { return scene; }
    std::vector<std::string> ScenesList() override { return list; }
    std::string scene = "RateMeScene";
    // MainMenu is where the fixture starts, so the first switch away from it already meets this
    // offer.
    std::vector<std::string> list{"MainMenu"};
};

using OffersTest = SceneFixture;

TEST_F(OffersTest, OffersAreAskedFromTheHighestPriorityAndBadOnesDoNotStopTheWalk) {
    std::vector<std::string> asked;
    auto bundle = std::make_shared<Probe>("bundle", 500, &asked);
    auto sleep = std::make_shared<Probe>("sleep", 80, &asked);
    auto rate = std::make_shared<Probe>("rate", 50, &asked);
    auto loadable = std::make_shared<Probe>("loadable", 40, &asked);
    auto interstitial = std::make_shared<Probe>("interstitial", -300, &asked);
    // They are added out of order, so the order they are asked in can come only from their
    // priorities.
    for (auto& offer : {interstitial, rate, bundle, loadable, sleep}) SceneLoaderBase::AddOffer(offer);
    EXPECT_TRUE(Log().Contains("Add Scene Offer: Probe:"));
    SceneLoaderBase::AddOffer(rate);  // listed already
    // An invalid offer is dropped during the walk without being asked, whereas a throwing one is
    // asked, logged and kept.
    rate->valid = false;
    sleep->throws = true;

    // The exception does not leave this call. It counts like a skip, and the walk goes on to the
    // next offer.
    EXPECT_EQ(SceneLoaderBase::CheckAllOffers("MainMenu", "Map"), OfferReply::Skipped);
    // The priorities run 500, 80, 40, -300. The offer with 50 would stand third, but it is invalid
    // and missing.
    EXPECT_EQ(asked, (std::vector<std::string>{"bundle", "sleep", "loadable", "interstitial"}));
    EXPECT_TRUE(Log().Contains("Check Scene Offers found: 5"));
    EXPECT_TRUE(Log().Contains("Check Scene Offers removed invalid: Probe:"));
    EXPECT_TRUE(Log().Contains("offer runtime_error - sleep broke", LogKind::Exception));
    // Five were listed, because adding the same offer twice had no effect. One invalid offer has
    // gone, which leaves four.
    EXPECT_EQ(SceneLoaderBase::Offers().size(), 4u);
    EXPECT_EQ(interstitial->lastCurrent, "MainMenu");
    EXPECT_EQ(interstitial->lastTarget, "Map");

    // Removal goes by type, so one call takes out all four remaining probes.
    SceneLoaderBase::RemoveOffers<Probe>();
    EXPECT_TRUE(SceneLoaderBase::Offers().empty());
    EXPECT_TRUE(Log().Contains("Remove Scene Offer: Probe:"));
}

TEST_F(OffersTest, ARedirectShowsTheOfferSceneAndItsCompletionOpensTheDisplacedScene) {
    auto offer = std::make_shared<SceneOffer>();
    SceneLoaderBase::AddOffer(offer);
    // The offer answers because MainMenu is in its list, the fixture has set the network to
    // reachable, and the target is neither the current scene nor the offer's own.
    SceneLoaderBase::SwitchToScene("Map");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "RateMeScene");
    // The scene first asked for is kept by name while the offer's scene is open. This is how
    // OnComplete knows where to go on to.
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "Map");
    EXPECT_TRUE(Log().Contains("Scene Offer redirect to RateMeScene: SceneOffer:RateMeScene"));
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");

    // OnComplete starts a second transition of its own, so the loader has to be run to idle again
    // before the active scene is checked.
    offer->OnComplete();
    EXPECT_TRUE(Log().Contains("Complete Offer and continue load: Map"));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "");
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu") << "leaving the offer's own scene leaves it alone";

    // Silent for 65 s of game time after completing, whatever the real time.
    Engine::Time::SetTimeScale(0.0f);
    // At time scale zero these 100 s add no game time. If the silence were measured in real time
    // it would be over by now, and the first pass below would end in RateMeScene.
    harness->Advance(100.0);
    Engine::Time::SetTimeScale(1.0f);
    // Each pass goes back to MainMenu first, which raises no offer because Map is not listed. It
    // then waits there and leaves. In the first pass about a second plus the transitions stays
    // below 65 s, while 66 s exceeds it alone.
    for (const auto& [wait, expected] : std::vector<std::pair<double, std::string>>{{1.0, "Map"}, {66.0, "RateMeScene"}}) {
        SceneLoaderBase::SwitchToScene("MainMenu");
        ASSERT_TRUE(RunUntilIdle());
        harness->Advance(wait);
        SceneLoaderBase::SwitchToScene("Map");
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(Active(), expected) << "after " << wait << " s";
    }
}

TEST_F(OffersTest, TheSceneOfferBaseActsOnlyWhenItsRulesAllow) {
    struct Case {
        const char* what;
        std::string current, target;
        bool online;
        bool allowOnSameScene;
        OfferReply reply;
    };
    for (const Case& c : {Case{"listed scene, online", "MainMenu", "Map", true, false, OfferReply::ShownNoAds},
                          Case{"offline", "MainMenu", "Map", false, false, OfferReply::Skipped},
                          Case{"not listed", "Map", "MainMenu", true, false, OfferReply::Skipped},
                          Case{"same scene", "MainMenu", "MainMenu", true, false, OfferReply::Skipped},
                          Case{"same scene allowed", "MainMenu", "MainMenu", true, true, OfferReply::ShownNoAds},
                          Case{"leaving its own scene", "RateMeScene", "Map", true, false, OfferReply::Skipped},
                          Case{"asked for its own scene", "MainMenu", "RateMeScene", true, false, OfferReply::Skipped}}) {
        SCOPED_TRACE(c.what);
        // A new offer for each case keeps the list and the same-scene setting of one case out of
        // the next.
        SceneOffer offer;
        // The offer's own scene is put in the list so that the case of leaving it is skipped for
        // being its own scene, and not merely for being unlisted.
        offer.list.push_back("RateMeScene");
        offer.allowOnSameScene = c.allowOnSameScene;
        Engine::Net::Reachability::SetOverride(c.online ? Engine::Net::NetworkReachability::ViaCarrierDataNetwork
                                                        : Engine::Net::NetworkReachability::NotReachable);
        EXPECT_EQ(offer.TryShow(c.current, c.target), c.reply);
    }
    EXPECT_TRUE(Log().Contains("You can't call transition to RateMeScene! You must configure offer handler in CustomSettings scripts.",
                               LogKind::Error));

    SceneOffer missing;
    missing.scene = "NotInBuild";
    EXPECT_TRUE(missing.IsEmpty());
    // The list shares ownership of its offers, so it gets a heap copy. The copy keeps the scene
    // name that makes the offer empty.
    SceneLoaderBase::AddOffer(std::make_shared<SceneOffer>(missing));
    EXPECT_TRUE(SceneLoaderBase::Offers().empty()) << "an empty offer never enters the list";
    SceneOffer unlisted;
    // Its scene is in the build this time, so the empty list alone makes the offer empty.
    unlisted.list.clear();
    EXPECT_TRUE(unlisted.IsEmpty());
}

TEST_F(OffersTest, AnAdvertHoldsTheTransitionUntilItCloses) {
    std::vector<std::string> asked;
    auto advert = std::make_shared<Probe>("interstitial", -300, &asked);
    advert->reply = OfferReply::ShowWithAds;
    // The same name is a setter with an argument and a getter without one. Here it reports the
    // advert as open from inside TryShow.
    advert->onShow = [] { AdsInterop::isFullscreenAdVisible(true); };
    SceneLoaderBase::AddOffer(advert);

    SceneLoaderBase::SwitchToScene("Map");
    // 3 s is enough for a whole transition, as the next test shows, so a scene that is still the
    // old one means the transition is being held.
    harness->Advance(3.0);
    EXPECT_EQ(Active(), "MainMenu");
    AdsInterop::isFullscreenAdVisible(true);  // "visible" notices are ignored
    harness->Advance(1.0);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    // The closing notice releases the transition within this call, which is why the log can be
    // checked before another frame runs.
    AdsInterop::isFullscreenAdVisible(false);
    EXPECT_TRUE(Log().Contains("Continue transition after all offers done"));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
    EXPECT_TRUE(Log().Contains("Scene Offer Shown with Ads: Probe:"));
}

TEST_F(OffersTest, AnAdvertThatClosedAtOnceOrNeverReportsDoesNotHoldTheTransitionForGood) {
    std::vector<std::string> asked;
    auto advert = std::make_shared<Probe>("interstitial", -300, &asked);
    advert->reply = OfferReply::ShowWithAds;
    // Opened and closed before the transition listened.
    advert->onShow = [] {
        // Both notices have passed by the time the reply arrives. A transition that waited only
        // for a closing notice would stand still until its timeout.
        AdsInterop::isFullscreenAdVisible(true);
        AdsInterop::isFullscreenAdVisible(false);
    };
    SceneLoaderBase::AddOffer(advert);
    SceneLoaderBase::SwitchToScene("Map");
    ASSERT_TRUE(RunUntilIdle(3.0));
    EXPECT_EQ(Active(), "Map");

    // Opened and never reported closed: the wait gives up.
    advert->onShow = [] { AdsInterop::isFullscreenAdVisible(true); };
    SceneLoaderBase::SwitchToScene("MainMenu");
    // Five seconds before the limit the transition must still be held. The 10 s allowed next reach
    // five seconds past the limit, which leaves time for the load itself.
    harness->Advance(Vorn::SceneManagement::TransitionHandler::advert_wait_timeout - 5.0);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    ASSERT_TRUE(RunUntilIdle(10.0));
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_TRUE(Log().Contains("did not report its end in time", LogKind::Warning));
}

TEST_F(OffersTest, AutomaticOffersAreMadeWhenTheListIsFirstBuilt) {
    // The starting value differs from the expected -1, so the check below can tell that something
    // set it.
    Engine::Platform::State().sleepTimeout = -2;
    // Asking for the list builds it, and building it makes the automatic offers. The change of the
    // sleep timeout is a side effect of this call.
    const auto offers = SceneLoaderBase::Offers();
    EXPECT_TRUE(offers.empty()) << "the sleepless offer keeps itself out of the list";
    EXPECT_EQ(Engine::Platform::SleepTimeout(), -1) << "the screen never sleeps while the game runs";
    EXPECT_TRUE(Log().Contains("Initialize Scene Offers count: 0"));

    // A sleep offer with a list: never for its scenes, 60 s for the others.
    struct Listed : Vorn::SceneManagement::SleeplessSceneBaseOffer {
        std::vector<std::string> ScenesList() override { return {"BrushingTeeth"}; }
    } listed;
    listed.TryShow("MainMenu", "BrushingTeeth");
    EXPECT_EQ(Engine::Platform::SleepTimeout(), -1);
    // The target decides, not the scene being left: BrushingTeeth is listed and current here, yet
    // going to Map gives 60.
    listed.TryShow("BrushingTeeth", "Map");
    EXPECT_EQ(Engine::Platform::SleepTimeout(), 60);
}

}  // namespace
}  // namespace SceneTests
