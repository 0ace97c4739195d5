/*
 * Builds the developer menu on a canvas over several frames and leaves it by loading another
 * scene. Open creates the shared window and starts CreateGUI, which lays out the container,
 * collects the registered sections, then adds information text, control lines and blocks while a
 * running content height passes from step to step. Sections go through Run, which turns a throw
 * into a log entry and a false result, so one failing section does not stop the rest. CloseWindow
 * runs the closing sections before it starts the scene load.
 */
#include "framework/core/HiddenWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/core/AccessGateWindow.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/ServiceContainer.h"
#include "framework/core/TestHelper.h"
#include "framework/core/TypeName.h"

namespace Vorn {

using Utility::HiddenMenuExtension;
using Utility::HiddenMenuExtensions;

namespace {
// Makes the entity fill its parent: with anchors on opposite corners, a zero size delta means
// exactly the parent's size. The entity must have a RectTransform, since the pointer is
// dereferenced unchecked.
Engine::RectTransform& Stretch(Engine::Entity& entity) {
    Engine::RectTransform& r = *entity.GetRectTransform();
    r.SetAnchorMin({0.0f, 0.0f});
    r.SetAnchorMax({1.0f, 1.0f});
    r.SetSizeDelta({0.0f, 0.0f});
    r.SetAnchoredPosition({0.0f, 0.0f});
    return r;
}
}  // namespace

HiddenInformation::HiddenWindow::HiddenWindow(std::string backTo, Engine::RectTransform& canvas)
    : CanvasConstructor("HiddenMenu", canvas), backToSceneName(std::move(backTo)), canvas_(&canvas) {
    HiddenInformation::opened = true;
    // The canvas may have been created just before, so its layout is brought up to date before its
    // rectangle is read below.
    Engine::Canvas::ForceUpdateCanvases();
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    // Converts screen pixels to canvas units: 120 of 2400 pixels on a canvas 1920 high gives 96. A
    // screen height of 0 gives 0 instead of a division by zero.
    safeAreaTopOffset = screenHeight > 0.0f ? canvas.GetRect().height * (safe.YMin() / screenHeight) : 0.0f;
}

std::shared_ptr<HiddenInformation::HiddenWindow> HiddenInformation::HiddenWindow::Open(std::string backTo,
                                                                                        Engine::RectTransform& canvas) {
    // The window must be owned by a shared_ptr before any building starts, because the Close
    // button calls shared_from_this; that is why CreateGUI is started here and not in the
    // constructor.
    auto window = std::make_shared<HiddenWindow>(std::move(backTo), canvas);
    current = window;
    CoroutineHandler::Start(CreateGUI(window), false);
    return window;
}

// Spreads the work over frames so that the progress bar can be drawn between steps. The by-value
// self keeps the window alive meanwhile, and baseObject is tested after each wait because the
// canvas may have been destroyed during it.
Engine::Routine HiddenInformation::HiddenWindow::CreateGUI(std::shared_ptr<HiddenWindow> self) {
    co_await Engine::NextFrame{};
    if (!self->baseObject) co_return;
    float contentHeight = self->safeAreaTopOffset + 5.0f;
    self->CreateMainContainer();
    co_await Engine::NextFrame{};
    if (!self->baseObject) co_return;
    // Has to come before the text, lines and blocks, which all go through the collected list.
    self->FindExtensions();
    self->SetProgress(0.4f);
    co_await Engine::NextFrame{};
    if (!self->baseObject) co_return;
    contentHeight += self->CreateProjectInfoText(contentHeight);
    self->SetContentHeight(contentHeight);
    self->SetProgress(0.5f);
    co_await Engine::NextFrame{};
    if (!self->baseObject) co_return;
    contentHeight += self->CreateControllLines(contentHeight);
    self->SetContentHeight(contentHeight);
    self->SetProgress(0.7f);
    co_await Engine::NextFrame{};
    if (!self->baseObject) co_return;
    // RunBlocks returns the new total and not an added amount, unlike the two steps before it,
    // hence the plain assignment.
    contentHeight = self->RunBlocks(contentHeight);
    self->SetContentHeight(contentHeight);
    if (Engine::RectTransform* bar = self->loadProgressRect.Get())
        if (Engine::Entity* overlay = bar->GetEntity().GetParent()) Engine::Destroy(overlay);
    self->loadProgressRect.Reset();
    self->built_ = true;
}

void HiddenInformation::HiddenWindow::CreateMainContainer() {
    Engine::RectTransform& root = *baseTran;
    root.GetEntity().AddComponent<Engine::Image>().SetColor({0.0f, 0.208f, 0.208f, 1.0f});

    Engine::RectTransform* view = nullptr;
    Engine::RectTransform& content = AddRectView(root, 1000.0f, view);
    const Engine::Rect safe = Engine::Screen::SafeArea();
    // The lower bound of 1 keeps the anchor fractions below from dividing by zero. With a width of
    // 2400 and a safe area starting at 120, the left anchor is 0.05.
    const float screenWidth = std::max(1.0f, static_cast<float>(Engine::Screen::Width()));
    view->SetAnchorMin({safe.XMin() / screenWidth, 0.0f});
    view->SetAnchorMax({safe.XMax() / screenWidth, 1.0f});
    view->SetSizeDelta({0.0f, 0.0f});
    view->SetAnchoredPosition({0.0f, 0.0f});
    // Narrowing the content by the scrollbar's width and moving it left by half of that leaves a
    // free strip on the right for the bar.
    content.SetAnchoredPosition({-rightScrollOffset * 0.5f, 0.0f});
    content.SetSizeDelta({-rightScrollOffset, 1000.0f});
    mainContentTran = &content;
    mainScrollRect = view->GetEntity().GetComponent<Engine::ScrollRect>();

    Engine::Entity& scroll = Engine::Entity::Create("Scroll", &view->GetEntity(), true);
    Engine::RectTransform& scrollRect = *scroll.GetRectTransform();
    scrollRect.SetAnchorMin({1.0f, 0.0f});
    scrollRect.SetAnchorMax({1.0f, 1.0f});
    scrollRect.SetPivot({1.0f, 0.5f});
    scrollRect.SetSizeDelta({rightScrollOffset, 0.0f});
    scrollRect.SetAnchoredPosition({0.0f, 0.0f});
    scroll.AddComponent<Engine::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.7f});
    auto& bar = scroll.AddComponent<Engine::Scrollbar>();
    bar.SetDirection(Engine::ScrollbarDirection::BottomToTop);
    Engine::Entity& handle = Engine::Entity::Create("Handle", &scroll, true);
    Stretch(handle);
    handle.AddComponent<Engine::Image>().SetColor({0.63f, 1.0f, 0.63f, 1.0f});
    bar.SetHandleRect(handle.GetRectTransform());
    if (Engine::ScrollRect* scrollView = mainScrollRect.Get()) {
        scrollView->SetVerticalScrollbar(&bar);
        scrollView->SetVerticalScrollbarVisibility(Engine::ScrollbarVisibility::AutoHide);
    }

    // Added to the root after the scroll view, so the overlay covers the menu while it is being
    // filled.
    Engine::Entity& loading = Engine::Entity::Create("Loading", &root.GetEntity(), true);
    Stretch(loading);
    loading.AddComponent<Engine::Image>().SetColor({0.6f, 0.6f, 0.6f, 0.7f});
    Engine::Entity& progress = Engine::Entity::Create("Progress", &loading, true);
    Engine::RectTransform& bar70 = *progress.GetRectTransform();
    // The bar runs from a tenth of the width to its right anchor; SetProgress moves only that
    // anchor, from 0.2 up to 0.7 during the build.
    bar70.SetAnchorMin({0.1f, 0.5f});
    bar70.SetAnchorMax({0.2f, 0.5f});
    bar70.SetSizeDelta({0.0f, singleControllLineHeight});
    bar70.SetAnchoredPosition({0.0f, 0.0f});
    progress.AddComponent<Engine::Image>().SetColor({0.3f, 1.0f, 0.3f, 1.0f});
    loadProgressRect = &bar70;
}

void HiddenInformation::HiddenWindow::SetProgress(float right) {
    if (Engine::RectTransform* bar = loadProgressRect.Get()) bar->SetAnchorMax({right, 0.5f});
}

// Gives -1 when there is no bar: before the container exists and after the overlay is gone.
float HiddenInformation::HiddenWindow::Progress() const {
    const Engine::RectTransform* bar = loadProgressRect.Get();
    return bar ? bar->AnchorMax().x : -1.0f;
}

void HiddenInformation::HiddenWindow::SetContentHeight(float height) {
    if (Engine::RectTransform* content = mainContentTran.Get()) content->SetSizeDelta({-rightScrollOffset, height});
}

void HiddenInformation::HiddenWindow::FindExtensions() {
    extensions.clear();
    for (const Engine::DeveloperMenuEntry& entry : Engine::TypeRegistry::Get().DeveloperMenuExtensions()) {
        // The range is checked before the cast below. OnClosed is the upper bound, so a kind added
        // after it would be refused until this test is changed.
        if (entry.kind < 0 || entry.kind > static_cast<int>(HiddenMenuExtension::OnClosed) || !entry.run) {
            Engine::Log::Warning("Hidden menu: the section " + entry.name + " has no kind the menu knows");
            continue;
        }
        extensions.push_back({static_cast<HiddenMenuExtension>(entry.kind), entry.priority, entry});
    }
    // The stable sort keeps sections of equal priority in the order the registry listed them.
    std::stable_sort(extensions.begin(), extensions.end(),
                     [](const Extension& a, const Extension& b) { return a.priority > b.priority; });
}

// Runs one section and reports whether it finished. Callers use the result to decide if the
// section takes up a place or adds height.
bool HiddenInformation::HiddenWindow::Run(const Extension& extension, Engine::DeveloperMenuContext& context) {
    try {
        extension.method.run(context);
        return true;
    } catch (...) {
        std::string inner = "unknown failure";
        try {
            // Rethrowing inside the handler recovers the exception's type; anything not derived
            // from std::exception keeps the default text.
            throw;
        } catch (const std::exception& e) {
            inner = Utility::ShortTypeName(typeid(e)) + " - " + e.what();
        } catch (...) {
        }
        Engine::Log::Exception("Hidden menu attach " + std::string(HiddenMenuExtensions::KindName(extension.type)) +
                               " extension failed. Target: " + extension.method.name + "\n" + inner);
        return false;
    }
}

void HiddenInformation::HiddenWindow::RunAll(HiddenMenuExtension type, Engine::DeveloperMenuContext& context) {
    for (const Extension& extension : extensions)
        if (extension.type == type) Run(extension, context);
}

float HiddenInformation::HiddenWindow::CreateProjectInfoText(float contentHeight) {
    const Engine::PlatformState& platform = Engine::Platform::State();
    const Engine::SystemInfo& system = platform.system;
    std::string text = platform.applicationId + ": <b>" + platform.version + "</b>\n" + platform.engineName + ": <b>" +
                       platform.engineVersion + "</b> Prototype: <b>" + ConstSettings::version + "</b>\n" + "Core: " +
                       std::to_string(system.processorCount) + "x" + std::to_string(system.processorFrequencyMHz) +
                       "hz " + system.operatingSystem + " RAM: " + std::to_string(system.systemMemoryMB) +
                       " GPU: " + std::to_string(system.graphicsMemoryMB) + "\n";
    Engine::DeveloperMenuContext context;
    context.text = &text;
    RunAll(HiddenMenuExtension::BuildInfo, context);
    // A trailing newline would count as one more line: "a\nb\n" is two lines and 60 high, not
    // three and 90.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const float lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    const float height = 30.0f * lines;
    Engine::Text& label = AddText(text, *mainContentTran, height, contentHeight);
    label.SetColor(Engine::Color::White());
    label.SetAlignment(Engine::TextAnchor::UpperCenter);
    label.SetResizeTextMaxSize(30);
    label.GetEntity().AddComponent<Engine::Outline>();
    infoHeight = height;
    return height;
}

float HiddenInformation::HiddenWindow::CreateControllLines(float contentHeight) {
    Engine::RectTransform& list = AddVertical(*mainContentTran);
    controlList = &list;
    Engine::RectTransform& fixedRow = AddHorizontal(list);
    AddButton(fixedRow, "Rate app", [] {
        // rateApp is tested on each press, so a handler plugged in after the menu was built still
        // works.
        if (HiddenInformation::rateApp) HiddenInformation::rateApp();
        else Engine::Log::Info("Hidden menu: no store review on this platform");
    });
    // The toggle keeps no flag of its own: whether a TestHelper exists is the state, and the
    // callback looks again so as not to add a second one.
    const bool helperOn = Engine::FindObjectOfType<TestHelper>(true) != nullptr;
    AddToggle(fixedRow, "Test Helper", helperOn, [](ChangeToggle&, bool on) {
        if (on) {
            if (!Engine::FindObjectOfType<TestHelper>(true)) ServiceContainer::AddComponent<TestHelper>();
        } else if (TestHelper* helper = Engine::FindObjectOfType<TestHelper>(true)) {
            Engine::Destroy(helper);
        }
    });
    AddButton(fixedRow, "Clear data", [] {
        Engine::Prefs::DeleteAll();
        Engine::Prefs::Save();
    });
    // The button keeps the window alive: once built, nothing else holds it, and the window
    // goes when its canvas (with this button) goes.
    AddButton(fixedRow, "Close", [window = shared_from_this()] { window->CloseWindow(); });
    // Counts the fixed row just filled; each further row or line adds the same amount.
    float height = singleControllLineHeight;

    const int perRow = Engine::Screen::Width() > Engine::Screen::Height() ? 7 : 4;
    Engine::RectTransform* row = nullptr;
    int placed = 0;
    utilityRows = 0;
    for (const Extension& extension : extensions) {
        if (extension.type != HiddenMenuExtension::Utility) continue;
        // A row is opened when a section needs one, so no utility sections means no extra row.
        // With 4 per row, 9 successful sections take 3 rows.
        if (!row || placed == perRow) {
            row = &AddHorizontal(list);
            height += singleControllLineHeight;
            ++utilityRows;
            placed = 0;
        }
        Engine::DeveloperMenuContext context;
        context.parent = row;
        // A section that failed does not use up a place in its row.
        if (Run(extension, context)) ++placed;
    }

    // Walks a copy of the subscribers, and height grows only after a builder returned normally.
    for (const auto& builder : createGUI.CopyToList()) {
        try {
            builder(list);
            height += singleControllLineHeight;
        } catch (...) {
            Engine::LogCurrentException("Hidden menu line builder");
        }
    }
    for (const Extension& extension : extensions) {
        if (extension.type != HiddenMenuExtension::GUILine) continue;
        Engine::DeveloperMenuContext context;
        context.parent = &list;
        if (Run(extension, context)) height += singleControllLineHeight;
    }

    // Pins the list to the top of the content at full width, now that its height is known. The
    // negative y moves it down: a contentHeight of 155 puts its top edge 155 below the content's
    // top.
    list.SetAnchorMin({0.0f, 1.0f});
    list.SetAnchorMax({1.0f, 1.0f});
    list.SetPivot({0.5f, 1.0f});
    list.SetAnchoredPosition({0.0f, -contentHeight});
    list.SetSizeDelta({0.0f, height});
    controlLinesHeight = height;
    return height;
}

float HiddenInformation::HiddenWindow::RunBlocks(float contentHeight) {
    Engine::DeveloperMenuContext context;
    context.parent = mainContentTran.Get();
    context.height = contentHeight;
    for (const Extension& extension : extensions) {
        if (extension.type != HiddenMenuExtension::GUIBlock) continue;
        const float before = context.height;
        // A failed block gives back whatever height it claimed, so the next one starts where this
        // one did.
        if (!Run(extension, context)) context.height = before;
    }
    return context.height;
}

void HiddenInformation::HiddenWindow::CloseWindow() {
    Engine::DeveloperMenuContext context;
    // Closing sections run while the menu still exists, and a failing one does not keep the scene
    // from loading.
    RunAll(HiddenMenuExtension::OnClosed, context);
    auto load = Utility::LoadSceneOrFirst(backToSceneName);
    // The event system check waits for the load to finish, so that it looks at the scene just
    // entered.
    CoroutineHandler::Start(std::shared_ptr<Engine::AsyncOperation>(load), [] { CreateEventSystemIfNotExist(); }, false);
}

}  // namespace Vorn
