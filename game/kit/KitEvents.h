#pragma once
// The kit's components listen to static events while enabled: Listen adds a handler owned by
// the component (so a destroyed one is never called) and Clear takes every one of them off.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Velmora {

class EventSubscriptions {
public:
    ~EventSubscriptions() { Clear(); }

    template <class... Args, class F>
    void Listen(Engine::Event<Args...>& event, const Engine::Object* owner, F&& function) {
        auto handler = Engine::Event<Args...>::Handler::Lambda(std::forward<F>(function), owner);
        event.Add(handler);
        m_remove.push_back([&event, handler] { event.Remove(handler); });
    }
    void Clear() {
        for (auto& remove : m_remove) remove();
        m_remove.clear();
    }

private:
    std::vector<std::function<void()>> m_remove;
};

}  // namespace Velmora
