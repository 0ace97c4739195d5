/*
 * Checks the process-wide advert settings in AdsInterop: the enabled formats, the mute and
 * fullscreen flags, and whether an additional advert is allowed. The fixture binds a Recorder to
 * the three change events before each test, then unbinds it and restores the settings afterwards.
 * Tests call the static functions and compare the returned values, the stored state and the
 * recorded events.
 */
#include "framework/core/AdsInterop.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Platform.h"

namespace {

using Engine::Delegate;
using Engine::Platform;
using Engine::PlatformKind;
using Vorn::ADS::AdTypeFlags;
using Vorn::ADS::Core::AdsInterop;

// Lists keep order and repeats, so a test can tell one notification from two with the same value.
struct Recorder {
    std::vector<AdTypeFlags> enabled;
    std::vector<bool> muted;
    std::vector<bool> fullscreen;
    void OnEnabled(AdTypeFlags flags) { enabled.push_back(flags); }
    void OnMuted(bool on) { muted.push_back(on); }
    void OnFullscreen(bool on) { fullscreen.push_back(on); }
};

// The hub is process-wide: every test leaves it as the process starts it.
class AdsInteropTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdsInterop::OnEnabledAdsChanged() += Delegate<void(AdTypeFlags)>::Bind(&recorder, &Recorder::OnEnabled);
        AdsInterop::OnMuteSoundsChanged() += Delegate<void(bool)>::Bind(&recorder, &Recorder::OnMuted);
        AdsInterop::OnFullscreenAdVisibilityChanged() += Delegate<void(bool)>::Bind(&recorder, &Recorder::OnFullscreen);
    }
    void TearDown() override {
        // A newly bound delegate equals the one added in SetUp, as it has the same object and
        // method, so this removes it. Unbinding comes first so that the resets below are not
        // recorded and the hub keeps no pointer to a recorder about to be destroyed.
        AdsInterop::OnEnabledAdsChanged() -= Delegate<void(AdTypeFlags)>::Bind(&recorder, &Recorder::OnEnabled);
        AdsInterop::OnMuteSoundsChanged() -= Delegate<void(bool)>::Bind(&recorder, &Recorder::OnMuted);
        AdsInterop::OnFullscreenAdVisibilityChanged() -= Delegate<void(bool)>::Bind(&recorder, &Recorder::OnFullscreen);
        // Narrowing alone could never bring back a lost format. Going down to None first and then
        // offering Everything does, because from None the enabled set becomes the supported one.
        AdsInterop::InitAndGetAd(AdTypeFlags::None, AdTypeFlags::None);
        AdsInterop::InitAndGetAd(AdTypeFlags::Everything, AdTypeFlags::None);
        AdsInterop::muteSounds(false);
        AdsInterop::isFullscreenAdVisible(false);
        Platform::Reset();
    }
    Recorder recorder;
};

TEST_F(AdsInteropTest, SupportedFormatsNarrowTheEnabledSetOnce) {
    EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Everything);
    EXPECT_EQ(AdsInterop::supportedAds(), AdTypeFlags::Everything);
    EXPECT_EQ(AdsInterop::minimumAds(), AdTypeFlags::None);

    const AdTypeFlags mediation = AdTypeFlags::Small | AdTypeFlags::Interstitial;
    // The call returns the set as it was before narrowing, so the first call gives Everything and
    // the second gives `mediation`. Rewarded, passed as the minimum, is not added to the enabled
    // set.
    EXPECT_EQ(AdsInterop::InitAndGetAd(mediation, AdTypeFlags::Rewarded), AdTypeFlags::Everything);
    EXPECT_EQ(AdsInterop::enabledAds(), mediation);
    EXPECT_EQ(AdsInterop::supportedAds(), mediation);
    EXPECT_EQ(AdsInterop::InitAndGetAd(mediation, AdTypeFlags::None), mediation);
    EXPECT_EQ(recorder.enabled, std::vector<AdTypeFlags>{mediation}) << "an unchanged set raises nothing";

    // Narrowing never widens: a larger supported set leaves the enabled set as it is.
    EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Everything, AdTypeFlags::None), mediation);
    EXPECT_EQ(AdsInterop::enabledAds(), mediation);
    EXPECT_EQ(recorder.enabled.size(), 1u);
}

TEST_F(AdsInteropTest, FromNoFormatTheEnabledSetBecomesTheSupportedOneAndIsHeard) {
    AdsInterop::InitAndGetAd(AdTypeFlags::None, AdTypeFlags::None);
    EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::None);
    // Starting from None, the return value is the new set, not the old one as in the narrowing
    // case.
    EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Rewarded, AdTypeFlags::None), AdTypeFlags::Rewarded);
    EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Rewarded);
    EXPECT_EQ(recorder.enabled, (std::vector<AdTypeFlags>{AdTypeFlags::None, AdTypeFlags::Rewarded}));
}

TEST_F(AdsInteropTest, MuteRaisesOnChangeOnlyWhileTheFullscreenFlagRaisesOnEveryWrite) {
    AdsInterop::muteSounds(true);
    AdsInterop::muteSounds(true);
    AdsInterop::muteSounds(false);
    // Three writes make only two changes: the second `true` finds the flag already set and raises
    // nothing.
    EXPECT_EQ(recorder.muted, (std::vector<bool>{true, false}));

    AdsInterop::isFullscreenAdVisible(true);
    AdsInterop::isFullscreenAdVisible(true);
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
    // The second write changes nothing, yet it is recorded, so listeners must cope with the same
    // value twice.
    EXPECT_EQ(recorder.fullscreen, (std::vector<bool>{true, true}));
}

TEST_F(AdsInteropTest, AdditionalAdvertsNeedAnEnabledFormatAndAPhoneOrTheEditor) {
    struct Case {
        PlatformKind kind;
        bool allowed;
    };
    const Case cases[] = {{PlatformKind::Android, true},
                          {PlatformKind::IOS, true},
                          {PlatformKind::Editor, true},
                          {PlatformKind::Desktop, false}};
    for (const Case& c : cases) {
        // Writes to the shared platform state, which TearDown puts back with Platform::Reset.
        Platform::State().kind = c.kind;
        EXPECT_EQ(AdsInterop::AllowAdditionalAd(), c.allowed) << static_cast<int>(c.kind);
    }
    // With no format enabled, the platforms that were allowed above must refuse too, so both
    // conditions are needed.
    AdsInterop::InitAndGetAd(AdTypeFlags::None, AdTypeFlags::None);
    for (const Case& c : cases) {
        Platform::State().kind = c.kind;
        EXPECT_FALSE(AdsInterop::AllowAdditionalAd()) << static_cast<int>(c.kind);
    }
}

}  // namespace
