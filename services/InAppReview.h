#pragma once
// The store's in-app review, asked for by the rate-me dialog and the developer menu:
//
//   InAppReview::Launch([] { dialog.Close(); });
//
// A "please wait" panel shows while the store's review is up. The callback runs exactly once,
// on the main thread at a later frame, whatever happens: the review completed, failed (then
// the game's store page opens too), the plugin is missing, or it never answered within
// `answerTimeoutSeconds` of real time. In the editor the store link is only logged and the
// callback runs at once.
#include <functional>

namespace Vorn::Services {

class InAppReview {
public:
    static constexpr float answerTimeoutSeconds = 30.0f;

    static void Launch(std::function<void()> callback);
    // The game's own store page with its referral parameters (only logged in the editor).
    static void OpenBrowser();
};

}  // namespace Vorn::Services
