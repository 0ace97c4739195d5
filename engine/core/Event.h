#pragma once
// A list of delegates raised together.
//
// Rules while an event is being raised (also from inside one of its own delegates):
// - a delegate added during the raise is first called by the next raise;
// - a delegate removed during the raise is not called if it has not been reached yet;
// - a delegate whose Object target was destroyed is skipped and pruned;
// - a delegate that throws is logged ("Event: ...") and the others still run.
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (handler.IsBound()) entries_.push_back({std::move(handler), false});
    }
    // Removes the most recently added equal delegate; true when one was found.
    bool Remove(const Handler& handler) {
        for (size_t i = entries_.size(); i-- > 0;) {
            if (!entries_[i].removed && entries_[i].handler == handler) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }
    bool Contains(const Handler& handler) const {
        for (const auto& e : entries_)
            if (!e.removed && e.handler.IsAlive() && e.handler == handler) return true;
        return false;
    }
    void Clear() {
        for (size_t i = entries_.size(); i-- > 0;) RemoveAt(i);
    }
    size_t Count() const {
        size_t n = 0;
        for (const auto& e : entries_)
            if (!e.removed && e.handler.IsAlive()) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        const size_t count = entries_.size();
        ++raising_;
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].removed) continue;
            if (!entries_[i].handler.IsAlive()) {
                entries_[i].removed = true;
                dirty_ = true;
                continue;
            }
            Handler handler = entries_[i].handler;  // the entry may move if the list grows
            try {
                handler(args...);
            } catch (...) {
                LogCurrentException(where_);
            }
        }
        if (--raising_ == 0 && dirty_) Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    // Names the event in the log line of a throwing delegate.
    void SetName(std::string_view where) { where_ = where; }

private:
    struct Entry {
        Handler handler;
        bool removed;
    };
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

    std::vector<Entry> entries_;
    int raising_ = 0;
    bool dirty_ = false;
    std::string_view where_ = "Event";
};

}  // namespace Engine
