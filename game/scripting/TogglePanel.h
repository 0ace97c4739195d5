#pragma once
// A panel that slides its holder between a hidden and a shown anchored position. A slide in
// progress refuses a second request in the same direction; the other direction reverses from
// where the holder stands. The immediate forms jump in any state.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/core/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "framework/core/SEnumExtensions.h"

namespace Velmora::UI {

class IToggleEntity {
public:
    virtual ~IToggleEntity() = default;
    virtual Engine::Event<>& shownEvent() = 0;
    virtual Engine::Event<>& hiddenEvent() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class TogglePanel : public Engine::Behaviour, public IToggleEntity {
public:
    Engine::Event<> shown;
    Engine::Event<> hidden;
    bool m_showOnAwake = false;
    Engine::Ref<Engine::RectTransform> m_holder;
    Engine::Vector2 m_shownPosition;
    Engine::Vector2 m_hiddenPosition;
    Engine::Vector2 m_toggleTime{0.7f, 0.4f};  // x: show seconds, y: hide seconds

    Engine::Event<>& shownEvent() override { return shown; }
    Engine::Event<>& hiddenEvent() override { return hidden; }
    void Show() override;
    void Hide() override;
    virtual void ShowImmediate();
    virtual void HideImmediate();

    ToggleState toggleState() const { return m_toggleState; }

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnShowComplete();
    virtual void OnHideComplete();
    // Logs the missing holder; false when there is none.
    bool HasHolder() const;

    ToggleState m_toggleState = ToggleState::Hidden;
    Engine::Tween m_toggleTween;
};

}  // namespace Velmora::UI
