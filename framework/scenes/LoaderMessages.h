#pragma once
// The message boxes the scene loader and the network wait show to the player (the download
// text behind the fade, "waiting for network", "use Wi-Fi only", a scene that cannot open).
//
// A box here is a record of what is shown, with the actions its buttons run; a view draws the
// open boxes. The default view shows them with the framework's message boxes (WarningPanel,
// and the one-line ServiceMessage for the download text); SetView puts another in its place.
// Each box is also written to the log when it opens. Main thread only.
//
//   auto box = LoaderMessages::Show({.text = "Waiting for network connection", .endlessProgress = true});
//   box->SetText("...");
//   box->Close();
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Vorn {
class WarningPanel;
}

namespace Vorn::SceneManagement {

struct LoaderMessageRequest {
    enum class Placement { Centre, LowerCentre };
    enum class Alignment { Centre, UpperRight };

    std::string text;
    Placement placement = Placement::Centre;
    Alignment alignment = Alignment::Centre;
    bool aboveFade = true;     // drawn over the fade layer
    bool orderedView = true;   // takes part in the ordering of overlay views
    bool endlessProgress = false;
    // A toggle with its label, when the box has one.
    std::optional<std::string> toggleLabel;
    bool toggleInitial = false;
    // Buttons: a box without labels has none.
    std::string acceptLabel;
    std::string cancelLabel;
    std::function<void(bool toggleOn)> onAccept;
    std::function<void()> onCancel;
};

class LoaderMessageBox : public std::enable_shared_from_this<LoaderMessageBox> {
public:
    explicit LoaderMessageBox(LoaderMessageRequest request) : request_(std::move(request)) {}

    const LoaderMessageRequest& Request() const { return request_; }
    const std::string& Text() const { return request_.text; }
    void SetText(std::string text);
    bool IsOpen() const { return open_; }
    bool ToggleOn() const { return toggleOn_; }
    void SetToggle(bool on) { toggleOn_ = on; }

    // What the box's buttons do: run the action (a failure is logged) and close the box.
    void Accept();
    void Cancel();
    void Close();

private:
    friend class LoaderMessages;
    LoaderMessageRequest request_;
    bool open_ = true;
    bool toggleOn_ = false;
};

// Draws the open boxes; told when one opens, changes its text and closes.
class ILoaderMessageView {
public:
    virtual ~ILoaderMessageView() = default;
    virtual void Opened(LoaderMessageBox& box) = 0;
    virtual void Changed(LoaderMessageBox& box) = 0;
    virtual void Closed(LoaderMessageBox& box) = 0;
};

class LoaderMessages {
public:
    static std::shared_ptr<LoaderMessageBox> Show(LoaderMessageRequest request);
    // The boxes open now, oldest first.
    static std::vector<std::shared_ptr<LoaderMessageBox>> OpenBoxes();
    // The newest open box whose text contains the fragment, or null.
    static std::shared_ptr<LoaderMessageBox> FindOpen(const std::string& fragment);
    // Null returns to the default view. The view must outlive its registration.
    static void SetView(ILoaderMessageView* view);
    // Closes every box (a new runtime, tests).
    static void CloseAll();

private:
    friend class LoaderMessageBox;
    static void Notify(LoaderMessageBox& box, int what);
};

// The default view: WarningPanel boxes above or below the fade, with their text, endless
// progress, toggle and buttons; a lower-centre box is the one-line ServiceMessage.
class PanelMessageView final : public ILoaderMessageView {
public:
    void Opened(LoaderMessageBox& box) override;
    void Changed(LoaderMessageBox& box) override;
    void Closed(LoaderMessageBox& box) override;

private:
    std::vector<std::pair<const LoaderMessageBox*, Engine::Ref<WarningPanel>>> panels_;
    const LoaderMessageBox* line_ = nullptr;
};

}  // namespace Vorn::SceneManagement
