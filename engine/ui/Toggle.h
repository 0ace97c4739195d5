#pragma once
// An on/off switch: a click flips it; onValueChanged tells the new value. Its graphic (the
// tick) shows while it is on. In a ToggleGroup at most one toggle is on, and unless the group
// allows switching off, clicking the one that is on keeps it on.
#include <vector>

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsOn() const { return isOn_; }
    // Sets the value; onValueChanged runs when it changed.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* GetGroup() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    EventList<bool>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& data) override;

    EventList<bool> onValueChanged_;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    bool registered_ = false;
};

class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    // Turns every toggle off, telling their listeners when sendCallback.
    void SetAllTogglesOff(bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // A toggle turned on: the others go off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    // Whether the toggle may go off (the last one on stays unless switching off is allowed).
    bool MaySwitchOff(const Toggle& toggle) const;

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
