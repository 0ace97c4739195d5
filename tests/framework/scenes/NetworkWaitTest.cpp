// Waiting for a usable network before a download, and the offline placeholder.
#include "SceneTestSupport.h"
#include "engine/core/Entity.h"
#include "framework/scenes/NoInternetPlug.h"
#include "framework/scenes/WaitAllowInternet.h"

namespace SceneTests {
namespace {

using Engine::Net::NetworkReachability;
using Engine::Net::Reachability;
using Vorn::NetworkReachabilityHandler;
using Vorn::WaitAllowInternet;
using Vorn::SceneManagement::LoaderMessages;

// Each test sets the reachability by override and calls KeepWaiting itself, so one call stands for
// one step of a routine that waits. The boxes are read back through LoaderMessages, without a
// player to press anything.
class NetworkWaitTest : public SceneFixture {
protected:
    void TearDown() override {
        // The choice is a static that outlives a test, and the second test ends with it switched
        // on. Without this line a later test on mobile data would be held up by it.
        WaitAllowInternet::isUseWiFiOnly = false;
        SceneFixture::TearDown();
    }
};

TEST_F(NetworkWaitTest, StartingOfflineTheBoxComesOnTheSecondStepAndWiFiEndsTheWait) {
    Reachability::SetOverride(NetworkReachability::NotReachable);
    auto wait = NetworkReachabilityHandler::WaitAllowLoading();
    EXPECT_TRUE(wait->KeepWaiting());
    EXPECT_FALSE(wait->dialogVisible) << "the first step only notes the state";
    EXPECT_TRUE(wait->KeepWaiting());
    auto box = LoaderMessages::FindOpen("Waiting for network connection");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Request().endlessProgress);
    EXPECT_TRUE(wait->KeepWaiting());
    // The count is checked after a third step in the same state, so a wait that opened a box on
    // each step would fail here.
    EXPECT_EQ(LoaderMessages::OpenBoxes().size(), 1u) << "shown once";

    Reachability::SetOverride(NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_FALSE(wait->KeepWaiting());
    EXPECT_FALSE(box->IsOpen());

    // The texts above are matched in English, so the language changes only after them. The
    // platform reset in the fixture's TearDown undoes it.
    Engine::Platform::State().language = Engine::SystemLanguage::Russian;
    EXPECT_EQ(WaitAllowInternet::LangTextWaitNetworcConnection(), "Ожидание сетевого подключения");
}

TEST_F(NetworkWaitTest, MobileDataPassesUnlessWiFiOnlyWasChosen) {
    Reachability::SetOverride(NetworkReachability::ViaCarrierDataNetwork);
    // With the choice off, mobile data ends the wait on its very first step and no box comes up.
    EXPECT_FALSE(WaitAllowInternet().KeepWaiting());

    NetworkReachabilityHandler::isUseWiFiOnly(true);
    WaitAllowInternet wait;
    // Two steps are needed, as when offline: the first notes the state and the second opens the
    // box.
    EXPECT_TRUE(wait.KeepWaiting());
    EXPECT_TRUE(wait.KeepWaiting());
    auto box = LoaderMessages::FindOpen("Recommended to use WiFi only");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Request().toggleLabel.value_or(""), "Using WiFi only");
    EXPECT_TRUE(box->ToggleOn());
    // Cancelling does more than close the box: it also switches the stored choice off, although
    // the toggle was still on.
    box->Cancel();
    EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly());
    // The same wait object ends here, so the choice is read again on each step and not kept from
    // the start of the wait.
    EXPECT_FALSE(wait.KeepWaiting()) << "after cancelling, mobile data is let through";

    // Accepting with the toggle on keeps waiting for Wi-Fi.
    NetworkReachabilityHandler::isUseWiFiOnly(true);
    WaitAllowInternet again;
    again.KeepWaiting();
    again.KeepWaiting();
    // Part of the box's text is enough to find it.
    LoaderMessages::FindOpen("Recommended")->Accept();
    EXPECT_TRUE(NetworkReachabilityHandler::isUseWiFiOnly());
    EXPECT_TRUE(again.KeepWaiting());
}

TEST_F(NetworkWaitTest, PredicatesEndTheWaitOrHideTheBox) {
    Reachability::SetOverride(NetworkReachability::NotReachable);
    bool stillWait = true, display = false;
    // Both predicates hold references to the locals, so changing a local steers the running wait.
    // The locals must therefore outlive the wait.
    auto wait = NetworkReachabilityHandler::WaitAllowLoading([&] { return stillWait; }, [&] { return display; });
    EXPECT_TRUE(wait->KeepWaiting());
    EXPECT_TRUE(wait->KeepWaiting());
    EXPECT_TRUE(LoaderMessages::OpenBoxes().empty()) << "the display predicate keeps the box away";
    display = true;
    // The state was noted in the earlier steps, so the box opens on the first step after the
    // predicate allows it.
    EXPECT_TRUE(wait->KeepWaiting());
    ASSERT_EQ(LoaderMessages::OpenBoxes().size(), 1u);
    stillWait = false;
    // The network is still unreachable, so the predicate alone ends the wait, and the open box
    // closes with it.
    EXPECT_FALSE(wait->KeepWaiting());
    EXPECT_TRUE(LoaderMessages::OpenBoxes().empty());
}

TEST_F(NetworkWaitTest, AWaitHoldsARoutineUntilTheNetworkComes) {
    Reachability::SetOverride(NetworkReachability::NotReachable);
    struct Runner : Engine::Behaviour {};
    auto& runner = Engine::Entity::Create("Runner").AddComponent<Runner>();
    bool through = false;
    // The wait and the flag come in as parameters because a coroutine copies its parameters into
    // its own frame. Captures would stay in the lambda object and depend on its lifetime.
    auto routine = [](std::shared_ptr<WaitAllowInternet> wait, bool* flag) -> Engine::Routine {
        co_await wait;
        *flag = true;
    };
    runner.StartRoutine(routine(NetworkReachabilityHandler::WaitAllowLoading(), &through));
    harness->Step(30);
    EXPECT_FALSE(through);
    Reachability::SetOverride(NetworkReachability::ViaLocalAreaNetwork);
    harness->Step(2);
    EXPECT_TRUE(through);
}

TEST_F(NetworkWaitTest, ThePlugShowsWhileOffline) {
    auto& plugObject = Engine::Entity::Create("Offline");
    auto& holder = Engine::Entity::Create("Holder");
    // The holder is inactive while the component is added, so that plug is already set when the
    // component first becomes active.
    holder.SetActive(false);
    auto& plug = holder.AddComponent<Vorn::Utility::NoInternetPlug>();
    plug.plug = &plugObject;
    Reachability::SetOverride(NetworkReachability::NotReachable);
    holder.SetActive(true);
    EXPECT_TRUE(plugObject.IsActiveSelf()) << "refreshed at once";
    Reachability::SetOverride(NetworkReachability::ViaCarrierDataNetwork);
    // 0.5 s lies inside the one-second refresh interval, so the old state still shows although the
    // network is back. The next 0.6 s makes 1.1 s in all and passes the refresh.
    harness->Advance(0.5);
    EXPECT_TRUE(plugObject.IsActiveSelf());
    harness->Advance(0.6);
    EXPECT_FALSE(plugObject.IsActiveSelf()) << "refreshed every second";

    // Only for downloadable content, which the settings leave off: it does nothing.
    holder.SetActive(false);
    plug.forAssetBundlesOnly = true;
    Reachability::SetOverride(NetworkReachability::NotReachable);
    holder.SetActive(true);
    // 1.5 s is longer than the refresh interval. The plug was hidden before this, so its staying
    // hidden shows that neither the activation nor the timed refresh touched it.
    harness->Advance(1.5);
    EXPECT_FALSE(plugObject.IsActiveSelf());
}

}  // namespace
}  // namespace SceneTests
