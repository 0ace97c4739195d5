#include "framework/scenes/LoaderMessages.h"

#include <algorithm>

#include "framework/core/CatchedException.h"
#include "framework/core/VornDebug.h"

namespace Vorn::SceneManagement {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

enum { kOpened, kChanged, kClosed };

std::vector<std::shared_ptr<LoaderMessageBox>>& Boxes() {
    static std::vector<std::shared_ptr<LoaderMessageBox>> boxes;
    return boxes;
}

ILoaderMessageView*& View() {
    static ILoaderMessageView* view = nullptr;
    return view;
}

}  // namespace

void LoaderMessageBox::SetText(std::string text) {
    if (text == request_.text) return;
    request_.text = std::move(text);
    if (open_) LoaderMessages::Notify(*this, kChanged);
}

void LoaderMessageBox::Accept() {
    if (!open_) return;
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

void LoaderMessages::SetView(ILoaderMessageView* view) { View() = view; }

void LoaderMessages::CloseAll() {
    auto boxes = Boxes();
    for (auto& box : boxes) box->Close();
}

void LoaderMessages::Notify(LoaderMessageBox& box, int what) {
    ILoaderMessageView* view = View();
    if (!view) {
        if (what == kOpened) VornDebugExtensions::Warning(VornDebug::SceneLoader, "Message: " + box.Text());
        return;
    }
    try {
        if (what == kOpened) view->Opened(box);
        else if (what == kChanged) view->Changed(box);
        else view->Closed(box);
    } catch (...) {
        VornDebugExtensions::Exception(VornDebug::SceneLoader, "Message view", std::current_exception());
    }
}

}  // namespace Vorn::SceneManagement
