/*
 * Builds the adverts block of the hidden menu, with buttons to show each format, controls for the
 * banner's place and labels that follow the advert events. Register hooks static functions into
 * the menu. OnCreateMenu makes the single instance and Build lays out its rows from top to bottom,
 * sets the interstitial interval to 0 and subscribes to the events. OnClosedMenu puts the interval
 * back and destroys the instance. The interval is kept outside the instance, so it outlives a
 * rebuild within one opening.
 */
#include "services/HiddenMenuAdsExtension.h"

#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/HiddenWindow.h"
#include "framework/core/VornDebug.h"
#include "services/AdsManager.h"

namespace Vorn::ADS {
namespace {

using Fmt = Engine::Services::AdFormat;
using Engine::Services::BannerPosition;
using Utility::VornDebug;
using Debug = Utility::VornDebugExtensions;

const char* ConsentName(Engine::Services::ConsentStatus consent) {
    switch (consent) {
        case Engine::Services::ConsentStatus::Accepted: return "Accepted";
        case Engine::Services::ConsentStatus::Denied: return "Denied";
        default: return "Undefined";
    }
}

const char* AudienceName(Engine::Services::TaggedAudience audience) {
    switch (audience) {
        case Engine::Services::TaggedAudience::Children: return "Children";
        case Engine::Services::TaggedAudience::NotChildren: return "NotChildren";
        case Engine::Services::TaggedAudience::Mixed: return "Mixed";
        default: return "Undefined";
    }
}

std::string Name(Fmt format) { return std::string(Engine::Services::FormatName(format)); }

}  // namespace

void HiddenMenuAdsExtension::AdFormat::SetStatus(const std::string& text) {
    // The label is empty until FormatScope has made it, so an early call does nothing.
    if (auto* label = adStatus.Get()) label->SetText(text);
}

void HiddenMenuAdsExtension::AdFormat::SetReady(const std::string& text) {
    if (auto* label = adReadyInfo.Get()) label->SetText(text);
}

void HiddenMenuAdsExtension::AdFormat::ShowLastNetwork() {
    auto* field = lastAdNetwork.Get();
    if (!field) return;
    const std::string record = AdsManager::GetInfoLastActiveAd(type);
    field->SetText(record.empty() ? "Last " + Name(type) + " information not found" : "Last " + Name(type) + ": " + record);
}

HiddenMenuAdsExtension::HiddenMenuAdsExtension(Engine::RectTransform& content)
    : CanvasConstructor("Ads Manager", content) {}

HiddenMenuAdsExtension::~HiddenMenuAdsExtension() {
    // The event handlers hold this object as a raw pointer and name this block as their owner, so
    // the block must not outlive the object. It is therefore destroyed at once, not left for
    // later.
    if (Engine::Entity* block = baseObject.Get()) Engine::DestroyImmediate(block);
}

void HiddenMenuAdsExtension::AddDebugModeToggle(Engine::RectTransform& row) {
    auto& settings = Engine::Services::Registry::Ads().Settings();
    // Switches the log channel and the advert settings together; the toggle starts from the
    // settings' value alone. The handler fetches the settings again when pressed and so holds no
    // reference to them.
    AddToggle(row, "Debug Ads", settings.DebugMode(), [](ChangeToggle&, bool on) {
        Debug::SetEnabled(VornDebug::ADS, on);
        Engine::Services::Registry::Ads().Settings().SetDebugMode(on);
    });
}

void HiddenMenuAdsExtension::AddAdsInfo(std::string& text) {
    const auto& settings = Engine::Services::Registry::Ads().Settings();
    // Adds one line of rich text to what is already there. The interval shown is the one in force,
    // so it reads 0 if this runs after Build and before the menu closes.
    text += settings.SdkShortName() + "<b>" + settings.SdkVersion() + "</b>|Audience:<b>" +
            AudienceName(settings.GetTaggedAudience()) + "</b>|Inter delay:<b>" +
            std::to_string(settings.InterstitialIntervalSeconds()) + "</b>|Banner refresh:<b>" +
            std::to_string(settings.BannerRefreshIntervalSeconds()) + "</b>|Consent:<b>" +
            ConsentName(settings.UserConsent()) + "</b>\n";
}

float HiddenMenuAdsExtension::OnCreateMenu(Engine::RectTransform& content, float height) {
    // When an instance is still there, the new one is constructed first and the old one, with its
    // block, is destroyed by the assignment. Build runs after that, so only one block is ever
    // subscribed.
    instance_ = std::make_unique<HiddenMenuAdsExtension>(content);
    return instance_->Build(height);
}

void HiddenMenuAdsExtension::LeaveRoomForBanner(bool bottom) {
    auto window = HiddenInformation::HiddenWindow::Current();
    Engine::RectTransform* area = window ? window->baseTran.Get() : nullptr;
    // Without an open window there is nothing to resize, and the banner can still be moved.
    if (!area) return;
    // Frees 17 percent of the height on the banner's side: the window spans 0.17 to 1 for a bottom
    // banner and 0 to 0.83 for a top one. The horizontal anchors keep their values.
    area->SetAnchorMin({area->AnchorMin().x, bottom ? 0.17f : 0.0f});
    area->SetAnchorMax({area->AnchorMax().x, bottom ? 1.0f : 0.83f});
}

// Takes the height already used and returns it with this block added. From 0 the title takes 32,
// the interstitial and rewarded parts 117 each, the banner part 192 and the last row 75, so 533
// comes back.
float HiddenMenuAdsExtension::Build(float y) {
    auto& ads = Engine::Services::Registry::Ads();
    try {
        // If starting the adverts throws, the error is logged and adManager stays empty. The menu
        // is still built, and the code below checks adManager before using it.
        adManager = ads.Builder().Initialize().manager;
    } catch (...) {
        Debug::Exception(VornDebug::ADS, "Ads Manager menu", std::current_exception());
    }
    Engine::RectTransform* content = baseTran.Get();
    // Leaves before the interval is touched, so OnClosedMenu then has nothing to put back.
    if (!content) return y;
    contentRect = content;
    // The menu relies on the order of the position values: the top ones are 0 to 2, and each
    // bottom one is 3 above its top partner.
    LeaveRoomForBanner(static_cast<int>(AdsManager::GetAdPos()) > 2);

    AddText("- - - ADS - - -", *content, 32.0f, y);
    y += 32.0f;
    y = FormatScope(Fmt::Interstitial, y);
    y = FormatScope(Fmt::Rewarded, y);
    y = FormatScope(Fmt::Banner, y);

    auto& row = AddHorizontal(*content, 75.0f, y);
    for (int index = 0; index < ads.Builder().ManagerCount(); ++index)
        AddButton(row, "Open Debugger " + std::to_string(index), [index] {
            // The manager is looked up again at each press, by an index copied into the handler. A
            // manager that is gone, or that offers no such operation, makes the press do nothing.
            auto manager = Engine::Services::Registry::Ads().Builder().ManagerAt(index);
            if (auto open = manager ? manager->FindOperation("TryOpenDebugger") : nullptr) open();
        });
    AddButton(row, "ValidateAd", [] {
        if (auto manager = Engine::Services::Registry::Ads().Builder().Manager()) manager->ValidateIntegration();
    });
    y += 75.0f;

    // A second build in one opening must not take the 0 set by the first for the interval.
    auto& settings = ads.Settings();
    if (!interstiitalInterval) interstiitalInterval = settings.InterstitialIntervalSeconds();
    // Drops the pause between interstitials while the menu is open; OnClosedMenu restores the
    // saved value.
    settings.SetInterstitialIntervalSeconds(0);
    // Comes after the rows, so the labels exist before the first event can write to them.
    Subscribe();
    return y;
}

float HiddenMenuAdsExtension::FormatScope(Fmt format, float y) {
    Engine::RectTransform& content = *contentRect.Get();
    // The format's numeric value is the index here; Subscribe counts on banner 0, interstitial 1
    // and rewarded 2.
    AdFormat& scope = adFormats[static_cast<size_t>(format)];
    scope.type = format;
    auto& row = AddHorizontal(content, 75.0f, y);
    if (format == Fmt::Banner) {
        AddToggle(row, "Banner", AdsManager::GetBannerVisible(), [](ChangeToggle&, bool on) {
            // Acts only on a real change, so setting the toggle to the state the banner already
            // has sends no request.
            if (on == AdsManager::GetBannerVisible()) return;
            if (on)
                AdsManager::ShowSmallBanner();
            else
                AdsManager::HideSmallBanner();
        });
    } else if (format == Fmt::Rewarded) {
        AddButton(row, "Rewarded", [] { AdsManager::ShowRewardedVideoAd(); });
    } else {
        AddButton(row, "Interstitial", [this] {
            AdsManager::ShowInterstitial();
            adFormats[static_cast<size_t>(Fmt::Interstitial)].ShowLastNetwork();
        });
    }
    scope.adReadyInfo = &AddText(row, 0, 0, 1, 1, 32.0f);
    scope.adStatus = &AddText(row, 0, 0, 1, 1, 32.0f);
    for (Engine::Text* text : {scope.adReadyInfo.Get(), scope.adStatus.Get()}) text->SetColor(Engine::Color::White());
    y += 75.0f;
    if (format == Fmt::Banner) {
        auto& sides = AddHorizontal(content, 75.0f, y);
        bannerDownToggle = &AddToggle(sides, "Ad Bot|Top", static_cast<int>(AdsManager::GetAdPos()) >= 3,
                                      [this](ChangeToggle&, bool bottom) {
                                          const int position = static_cast<int>(AdsManager::GetAdPos());
                                          // Stops a move to the side the banner is already on.
                                          // Without it a bottom position of 4 would become 7,
                                          // outside the six places; with it 1 goes to 4 and 4 back
                                          // to 1.
                                          if ((position > 2) == bottom) return;
                                          AdsManager::SetBannerPosition(static_cast<BannerPosition>(bottom ? position + 3 : position - 3));
                                          LeaveRoomForBanner(bottom);
                                      });
        const char* labels[] = {"Ad Left", "Ad Center", "Ad Right"};
        for (int column = 0; column < 3; ++column)
            AddButton(sides, labels[column], [this, column] {
                // The side is read from the toggle at the press, not when the button is made, so
                // the column buttons follow later changes of side. A missing toggle counts as top.
                MoveBanner(bannerDownToggle && bannerDownToggle->toggle && bannerDownToggle->toggle->IsOn(), column);
            });
        y += 75.0f;
    }
    auto& fieldRow = AddHorizontal(content, 32.0f, y);
    Engine::InputField& field = AddInputField(fieldRow);
    field.SetReadOnly(true);
    if (auto* image = field.GetEntity().GetComponent<Engine::Image>()) image->SetColor({190 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1.0f});
    scope.lastAdNetwork = &field;
    scope.ShowLastNetwork();
    // The Loaded events tell only of loads after Subscribe, so an advert that was ready before the
    // menu opened is marked here. The banner's state comes from AdsManager and needs no adManager.
    if (adManager && format != Fmt::Banner && adManager->IsLoaded(format)) scope.SetReady("Ready");
    if (format == Fmt::Banner && AdsManager::IsAdReady(Fmt::Banner)) scope.SetReady("Ready");
    // The field row is 32 high, and the other 10 are a gap before the next format.
    return y + 42.0f;
}

// The column must be 0, 1 or 2 for left, centre and right; it is not checked. The tables spell out
// the places, so the order of the columns need not match the order of the enum.
void HiddenMenuAdsExtension::MoveBanner(bool bottom, int column) {
    static constexpr BannerPosition top[] = {BannerPosition::TopLeft, BannerPosition::TopCenter, BannerPosition::TopRight};
    static constexpr BannerPosition down[] = {BannerPosition::BottomLeft, BannerPosition::BottomCenter, BannerPosition::BottomRight};
    AdsManager::SetBannerPosition(bottom ? down[column] : top[column]);
}

void HiddenMenuAdsExtension::Subscribe() {
    const Engine::Object* owner = baseObject.Get();
    auto* self = this;
    // Each handler gets the block's entity as owner, which ties the subscription to the block.
    // Nothing here is unsubscribed by hand, so a new handler must pass the owner too.
    const auto on = [owner](auto handler) { return Engine::Delegate<void()>::Lambda(std::move(handler), owner); };
    AdsManager::OnInterstitialShown() += on([self] { self->adFormats[1].SetStatus("Visible"); });
    AdsManager::OnRewardedShown() += on([self] {
        self->adFormats[2].SetStatus("Visible");
        // Cleared at each showing, or a reward from the previous advert would count for this one.
        self->adFormats[2].completeCalled = false;
    });
    AdsManager::OnBannerShown() += on([self] { self->adFormats[0].SetStatus("Visible"); });
    AdsManager::OnRewardedComplete() += on([self] {
        self->adFormats[2].SetStatus("Completed");
        self->adFormats[2].completeCalled = true;
    });
    AdsManager::OnInterstitialClosed() += on([self] { self->adFormats[1].SetStatus("Completed"); });
    AdsManager::OnBannerHidden() += on([self] { self->adFormats[0].SetStatus("Completed"); });
    AdsManager::OnRewardedClosed() += on([self] {
        // The verdict depends on the completion coming before the close. If the close came first,
        // the label would read "Reward failed" until the completion wrote "Completed" over it.
        self->adFormats[2].SetStatus(self->adFormats[2].completeCalled ? "Reward received" : "Reward failed");
    });
    // Without a manager the labels still follow the AdsManager events above, but not loads,
    // errors, clicks or impressions.
    if (!adManager) return;
    auto& events = adManager->Events();
    events.Loaded.Add(Engine::Delegate<void(Fmt)>::Lambda(
        [self](Fmt f) { self->adFormats[static_cast<size_t>(f)].SetReady("Ready"); }, owner));
    events.FailedToLoad.Add(Engine::Delegate<void(Fmt, int)>::Lambda(
        [self](Fmt f, int code) { self->adFormats[static_cast<size_t>(f)].SetReady("Failed: error " + std::to_string(code)); },
        owner));
    events.InterstitialFailedToShow.Add(Engine::Delegate<void(const std::string&)>::Lambda(
        [self](const std::string& error) { self->adFormats[1].SetStatus("Show failed: " + error); }, owner));
    events.RewardedFailedToShow.Add(Engine::Delegate<void(const std::string&)>::Lambda(
        [self](const std::string& error) { self->adFormats[2].SetStatus("Show failed: " + error); }, owner));
    events.Clicked.Add(Engine::Delegate<void(Fmt)>::Lambda(
        [self](Fmt f) { self->adFormats[static_cast<size_t>(f)].SetStatus("Clicked"); }, owner));
    // The banner view is looked up only once, so one created later sends nothing to this block
    // until the menu is built again.
    if (auto banner = AdsManager::bannerView()) {
        banner->Events().Impression.Add(Engine::Delegate<void(const Engine::Services::ImpressionMetadata&)>::Lambda(
            [self](const Engine::Services::ImpressionMetadata& impression) {
                // Writes the field from the impression itself, not from the stored record that
                // ShowLastNetwork reads. Network "Net" with creative "42" gives "Last Banner:
                // Net(42)"; without a creative the brackets are left out.
                auto& b = self->adFormats[0];
                b.SetStatus("Visible");
                if (auto* field = b.lastAdNetwork.Get())
                    field->SetText("Last Banner: " + impression.networkName +
                                   (impression.creativeId.empty() ? "" : "(" + impression.creativeId + ")"));
            },
            owner));
        banner->Events().Loaded.Add(Engine::Delegate<void()>::Lambda([self] { self->adFormats[0].SetReady("Ready"); }, owner));
    }
}

void HiddenMenuAdsExtension::OnClosedMenu() {
    // Closing a menu that never made this block must leave the settings and the banner alone.
    if (!instance_) return;
    auto& settings = Engine::Services::Registry::Ads().Settings();
    if (interstiitalInterval) settings.SetInterstitialIntervalSeconds(*interstiitalInterval);
    // Cleared after it is put back, so the next opening reads the interval afresh and a change
    // made by the game in between is kept.
    interstiitalInterval.reset();
    AdsManager::ResetLastInterstitialTime();
    // The delayed call captures nothing, so it can run after the instance is destroyed just below.
    // It undoes what the banner buttons changed by going back to the scene's own state.
    DelayedCallHandler::DelayedCallScaled([] { AdsManager::RefreshSmallBannerForCurrentScene(); }, 1.0f, true);
    instance_.reset();
}

// All four hooks are static functions, because the menu calls them when there may be no instance
// yet.
void HiddenMenuAdsExtension::Register(Engine::TypeRegistry& registry) {
    Utility::HiddenMenuExtensions::AddUtility(registry, "Vorn.ADS.HiddenMenuAdsExtension", "AddDebugModeToggle", 0,
                                              &AddDebugModeToggle);
    Utility::HiddenMenuExtensions::AddBuildInfo(registry, "Vorn.ADS.HiddenMenuAdsExtension", "AddAdsInfo", 100, &AddAdsInfo);
    Utility::HiddenMenuExtensions::AddGUIBlock(registry, "Vorn.ADS.HiddenMenuAdsExtension", "OnCreateMenu", -100, &OnCreateMenu);
    Utility::HiddenMenuExtensions::AddOnClosed(registry, "Vorn.ADS.HiddenMenuAdsExtension", "OnClosedMenu", 0, &OnClosedMenu);
}

}  // namespace Vorn::ADS
