#pragma once
// The framework's multicast event. A callback (same target, same method) is never
// subscribed twice, and a subscriber that throws can stop neither the others nor the code
// that raised the event: the failure is logged with the prefix "SafeEvent" and that
// subscriber is dropped. Main thread only.
//
//   Vorn::SafeEvent<void(bool)> changed;
//   changed += Engine::Delegate<void(bool)>::Bind(this, &Panel::OnChanged);
//   changed.Invoke(true);
//
// Rules of a raise (Invoke):
// - subscribers run in subscription order;
// - one subscribed while another runs is called in the same raise, unless it was
//   subscribed while the last subscriber of the list ran (the walk had already seen the end);
// - one unsubscribed before the walk reaches it is not called;
// - a subscriber whose Object target was destroyed is dropped without a call.
#include <cstddef>
#include <deque>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace Vorn {

namespace detail {
// Logs the exception being handled as a subscriber failure. Call only inside a catch block.
void LogSafeEventFailure();
}  // namespace detail

template <class Signature>
class SafeEvent {
    static_assert(!std::is_same_v<Signature, Signature>, "Supported Delegate types only.");
};

template <class... Args>
class SafeEvent<void(Args...)> {
public:
    using Callback = Engine::Delegate<void(Args...)>;

    SafeEvent() = default;
    // An event holding one callback.
    SafeEvent(Callback callback) { *this += std::move(callback); }

    // Appends the callback unless an equal one is subscribed; an unbound callback changes nothing.
    SafeEvent& operator+=(Callback callback) {
        if (!callback.IsBound() || Contains(callback)) return *this;
        entries_.push_back({std::move(callback), false});
        return *this;
    }
    // Removes the first subscriber equal to the callback.
    SafeEvent& operator-=(const Callback& callback) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].removed && entries_[i].callback == callback) {
                RemoveAt(i);
                break;
            }
        }
        return *this;
    }

    // At least one subscriber.
    explicit operator bool() const { return Count() > 0; }
    bool Contains(const Callback& callback) const {
        for (const auto& e : entries_)
            if (!e.removed && e.callback == callback) return true;
        return false;
    }
    // Subscribers whose target still lives.
    int Count() const {
        int n = 0;
        for (const auto& e : entries_)
            if (!e.removed && e.callback.IsAlive()) ++n;
        return n;
    }

    void Invoke(Args... args) {
        ++raising_;
        size_t i = NextLive(0);
        while (i < entries_.size()) {
            // Noted before the call: a subscriber added while the last one runs waits for the
            // next raise.
            const bool hasSuccessor = NextLive(i + 1) < entries_.size();
            if (!entries_[i].callback.IsAlive()) {
                RemoveAt(i);
            } else {
                try {
                    // By reference: while a raise runs, entries are only appended (which a
                    // deque does without moving them) and marked, never erased.
                    entries_[i].callback(args...);
                } catch (...) {
                    detail::LogSafeEventFailure();
                    RemoveAt(i);
                }
            }
            if (!hasSuccessor) break;
            i = NextLive(i + 1);
        }
        if (--raising_ == 0 && dirty_) Compact();
    }

    // Calls every current subscriber once and empties the event before the first call, so
    // what the subscribers subscribe meanwhile stays for the next raise. A failing
    // subscriber is logged; the others still run.
    void InvokeAndClear(Args... args) {
        std::vector<Callback> batch = CopyToList();
        Clear();
        for (auto& callback : batch) {
            if (!callback.IsAlive()) continue;
            try {
                callback(args...);
            } catch (...) {
                detail::LogSafeEventFailure();
            }
        }
    }

    void Clear() {
        for (size_t i = entries_.size(); i-- > 0;) RemoveAt(i);
    }

    // The subscribers in order.
    std::vector<Callback> CopyToList() const {
        std::vector<Callback> out;
        for (const auto& e : entries_)
            if (!e.removed && e.callback.IsAlive()) out.push_back(e.callback);
        return out;
    }
    std::vector<Callback> GetInvocationList() const { return CopyToList(); }

private:
    struct Entry {
        Callback callback;
        bool removed;
    };

    size_t NextLive(size_t from) const {
        while (from < entries_.size() && entries_[from].removed) ++from;
        return from;
    }
    // While a raise walks the list, slots only get marked, so indices stay valid.
    void RemoveAt(size_t i) {
        if (raising_ > 0) {
            entries_[i].removed = true;
            dirty_ = true;
        } else {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        dirty_ = false;
    }

    std::deque<Entry> entries_;
    int raising_ = 0;
    bool dirty_ = false;
};

// Subscription access to an event whose owner must exist before anyone subscribes (an agent
// created by its first subscriber). Unsubscribing never creates the owner. `afterChange`
// runs after every subscription and unsubscription (an agent that polls only while it has
// listeners switches itself on and off there).
//
//   static SafeEventAccess<void(bool)> OnPause() { return {pauseEvent, &CheckAgent}; }
//   ApplicationEventAgent::OnPause() += callback;
template <class Signature>
class SafeEventAccess {
public:
    using Callback = typename SafeEvent<Signature>::Callback;

    SafeEventAccess(SafeEvent<Signature>& event, void (*beforeSubscribe)() = nullptr, void (*afterChange)() = nullptr)
        : event_(event), beforeSubscribe_(beforeSubscribe), afterChange_(afterChange) {}

    SafeEventAccess& operator+=(Callback callback) {
        if (beforeSubscribe_) beforeSubscribe_();
        event_ += std::move(callback);
        if (afterChange_) afterChange_();
        return *this;
    }
    SafeEventAccess& operator-=(const Callback& callback) {
        event_ -= callback;
        if (afterChange_) afterChange_();
        return *this;
    }

private:
    SafeEvent<Signature>& event_;
    void (*beforeSubscribe_)();
    void (*afterChange_)();
};

}  // namespace Vorn
