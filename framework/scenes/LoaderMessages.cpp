/*
 * Keeps the list of open message boxes and passes each opening, text change and closing to one
 * view. Show adds a box and Close removes it; the list shares ownership, so a box stays open when
 * the caller drops its pointer. Button presses come back from the view's panels to Accept or
 * Cancel, which close the box first and run its action afterwards. Exceptions from actions and
 * from the view are logged here and go no further.
 */
#include "framework/scenes/LoaderMessages.h"

#include <algorithm>

#include "framework/core/ServiceMessage.h"
#include "framework/core/VornDebug.h"
#include "framework/core/WarningPanel.h"

namespace Vorn::SceneManagement {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

enum { kOpened, kChanged, kClosed };

std::vector<std::shared_ptr<LoaderMessageBox>>& Boxes() {
    static std::vector<std::shared_ptr<LoaderMessageBox>> boxes;
    return boxes;
}

// Returned by reference so that SetView can assign through it; the pointer does not own the view.
ILoaderMessageView*& View() {
    static ILoaderMessageView* view = nullptr;
    return view;
}

ILoaderMessageView& CurrentView() {
    static PanelMessageView panels;
    ILoaderMessageView* view = View();
    return view ? *view : panels;
}

}  // namespace

void LoaderMessageBox::SetText(std::string text) {
    if (text == request_.text) return;
    request_.text = std::move(text);
    if (open_) LoaderMessages::Notify(*this, kChanged);
}

void LoaderMessageBox::Accept() {
    if (!open_) return;
    // Action and toggle are copied out because Close may release the last owner of this box; no
    // member may be touched after it. Closing first also makes a second press do nothing and lets
    // the action open a new box.
    auto action = request_.onAccept;
    const bool toggle = toggleOn_;
    Close();
    if (!action) return;
    try {
        action(toggle);
    } catch (...) {
        VornDebugExtensions::Exception(VornDebug::SceneLoader, "Message box", std::current_exception());
    }
}

void LoaderMessageBox::Cancel() {
    if (!open_) return;
    auto action = request_.onCancel;
    Close();
    if (!action) return;
    try {
        action();
    } catch (...) {
        VornDebugExtensions::Exception(VornDebug::SceneLoader, "Message box", std::current_exception());
    }
}

void LoaderMessageBox::Close() {
    if (!open_) return;
    // Cleared before the view is told, so a Close, Accept or Cancel that comes back from the view
    // returns at once.
    open_ = false;
    auto& boxes = Boxes();
    // Held while the view hears about it: the erase may drop the last owner.
    auto keep = std::find_if(boxes.begin(), boxes.end(), [this](const auto& b) { return b.get() == this; });
    std::shared_ptr<LoaderMessageBox> self = keep != boxes.end() ? *keep : nullptr;
    if (keep != boxes.end()) boxes.erase(keep);
    LoaderMessages::Notify(*this, kClosed);
}

std::shared_ptr<LoaderMessageBox> LoaderMessages::Show(LoaderMessageRequest request) {
    auto box = std::make_shared<LoaderMessageBox>(std::move(request));
    box->toggleOn_ = box->request_.toggleInitial;
    Boxes().push_back(box);
    // The box is listed and its toggle set by now, so the view may read both or even close the box
    // from Opened.
    Notify(*box, kOpened);
    return box;
}

std::vector<std::shared_ptr<LoaderMessageBox>> LoaderMessages::OpenBoxes() { return Boxes(); }

std::shared_ptr<LoaderMessageBox> LoaderMessages::FindOpen(const std::string& fragment) {
    auto& boxes = Boxes();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if ((*it)->Text().find(fragment) != std::string::npos) return *it;
    return nullptr;
}

// Boxes already open are not announced to the new view, which hears only of their later changes
// and closing.
void LoaderMessages::SetView(ILoaderMessageView* view) { View() = view; }

void LoaderMessages::CloseAll() {
    // Close erases from the list, so the loop walks a copy. The buttons' actions do not run.
    auto boxes = Boxes();
    for (auto& box : boxes) box->Close();
}

void LoaderMessages::Notify(LoaderMessageBox& box, int what) {
    if (what == kOpened) VornDebugExtensions::Warning(VornDebug::SceneLoader, "Message: " + box.Text());
    ILoaderMessageView& view = CurrentView();
    try {
        if (what == kOpened) view.Opened(box);
        else if (what == kChanged) view.Changed(box);
        else view.Closed(box);
    } catch (...) {
        VornDebugExtensions::Exception(VornDebug::SceneLoader, "Message view", std::current_exception());
    }
}

// ---------------------------------------------------------------------------------------
// The framework's message boxes

void PanelMessageView::Opened(LoaderMessageBox& box) {
    const LoaderMessageRequest& request = box.Request();
    if (request.placement == LoaderMessageRequest::Placement::LowerCentre) {
        // Anchors count from the upper left: 7 is the lower centre, 2 the upper right.
        ServiceMessage::Show(request.text, 0.0f)
            .SetPosition(7)
            .SetAlligment(request.alignment == LoaderMessageRequest::Alignment::UpperRight ? 2 : 4);
        // There is one line for all lower-centre boxes: a newer box takes it over, and later
        // changes or the closing of the older one no longer reach it.
        line_ = &box;
        return;
    }
    // The panel's handlers must not keep the box alive, and a press after the box is gone finds a
    // null pointer and does nothing.
    std::weak_ptr<LoaderMessageBox> weak = box.weak_from_this();
    WarningPanel& panel = WarningPanel::Show(request.text, request.aboveFade, request.orderedView);
    if (request.endlessProgress) panel.SetEndlessProgress(true);
    if (request.toggleLabel)
        panel.SetToggle(
            *request.toggleLabel,
            [weak](bool on) {
                if (auto owner = weak.lock()) owner->SetToggle(on);
            },
            request.toggleInitial);
    if (!request.acceptLabel.empty())
        panel.OnAccept(
            [weak] {
                if (auto owner = weak.lock()) owner->Accept();
            },
            true);
    if (!request.cancelLabel.empty())
        panel.OnCancel(
            [weak] {
                if (auto owner = weak.lock()) owner->Cancel();
            },
            true);
    panels_.emplace_back(&box, Engine::Ref<WarningPanel>(&panel));
}

void PanelMessageView::Changed(LoaderMessageBox& box) {
    if (&box == line_) {
        if (auto* line = ServiceMessage::Instance()) line->SetMessage(box.Text());
        return;
    }
    for (auto& [owner, panel] : panels_)
        if (owner == &box && panel) panel->SetMessage(box.Text());
}

void PanelMessageView::Closed(LoaderMessageBox& box) {
    if (&box == line_) {
        ServiceMessage::Hide(0.0f);
        line_ = nullptr;
        return;
    }
    for (auto it = panels_.begin(); it != panels_.end();) {
        if (it->first != &box) {
            ++it;
            continue;
        }
        if (WarningPanel* panel = it->second.Get()) panel->HideMessage();
        it = panels_.erase(it);
    }
    // Panels of other boxes may have gone away meanwhile; their empty entries are swept out here.
    std::erase_if(panels_, [](const auto& entry) { return !entry.second; });
}

}  // namespace Vorn::SceneManagement
