/*
 * Runs completion listeners once: those added earlier run inside Complete, later ones at once in
 * OnCompleted. A throwing listener is logged and doesn't stop the others.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Log.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> listener) {
    if (!listener) return;
    if (done_) {
        try {
            listener(*this);
        } catch (...) {
            LogCurrentException("AsyncOperation");
        }
        return;
    }
    listeners_.push_back(std::move(listener));
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    // done_ is already set, so a listener added during the loop runs immediately instead of
    // joining this list.
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& listener : listeners) {
        try {
            listener(*this);
        } catch (...) {
            LogCurrentException("AsyncOperation");
        }
    }
}

}  // namespace Engine
