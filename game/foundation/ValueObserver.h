#pragma once
// Watches a value through a getter: each Observe reads it and, when it differs from the
// value seen last, calls the listeners with (old, new).
//
//   ValueObserver<float> size([cam] { return cam->OrthographicSize(); }, onSizeChanged);
//   size.Observe();   // once per frame, wherever the owner polls
//
// Floats compare exactly, except that two not-a-number values count as equal (a NaN that
// stays NaN is no change); vectors compare exactly component by component; other types use
// their own ==. Listeners that throw are logged and the others still run.
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace Velmora {

template <class T>
class ValueObserver {
public:
    using Getter = std::function<T()>;
    using Listener = Engine::Delegate<void(T, T)>;

    explicit ValueObserver(Getter getter, Listener valueChanged = {}) : m_getter(std::move(getter)) {
        if (valueChanged.IsBound()) m_valueChanged.Add(std::move(valueChanged));
        InvokeGetter();
    }

    void Observe() {
        if (!m_getter) return;
        T value = m_getter();
        if (!Same(m_lastValue, value)) {
            T old = std::exchange(m_lastValue, value);
            m_valueChanged.Invoke(old, m_lastValue);
            return;
        }
        m_lastValue = std::move(value);
    }
    // Re-reads the value without telling anybody.
    void InvokeGetter() {
        if (m_getter) m_lastValue = m_getter();
    }
    void SetValue(T value) { m_lastValue = std::move(value); }
    void SetGetter(Getter getter) { m_getter = std::move(getter); }
    const T& LastValue() const { return m_lastValue; }

    ValueObserver& operator+=(Listener listener) {
        m_valueChanged.Add(std::move(listener));
        return *this;
    }
    ValueObserver& operator-=(const Listener& listener) {
        m_valueChanged.Remove(listener);
        return *this;
    }
    bool HasListeners() const { return m_valueChanged.Count() > 0; }

    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a) && std::isnan(b)) return true;
            return a == b;
        } else if constexpr (requires { a.x; a.y; a.z; }) {
            return a.x == b.x && a.y == b.y && a.z == b.z;
        } else {
            return a == b;
        }
    }

private:
    Engine::Event<T, T> m_valueChanged;
    Getter m_getter;
    T m_lastValue{};
};

}  // namespace Velmora
