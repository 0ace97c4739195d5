/*
 * Clicks and the public setters all end in Set, which asks the group for leave to go off, stores
 * the value, has the group turn the others off, fades the graphic and then tells listeners. A
 * toggle is in its group's list only while it is enabled, and registered_ remembers that. The
 * group writes isOn_ of the other toggles directly, so its own veto does not apply to them.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::Start() { ShowGraphic(true); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(*this);
        // Silent here: toggles that give way to this one as it is enabled change without their
        // listeners hearing it, whereas SetGroup does tell them.
        if (isOn_) group->NotifyToggleOn(*this, false);
        registered_ = true;
    }
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = group_.Get(); group && registered_) group->UnregisterToggle(*this);
    registered_ = false;
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && registered_) old->UnregisterToggle(*this);
    registered_ = false;
    group_ = group;
    // A disabled toggle only stores the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        registered_ = true;
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* group = group_.Get();
    // With switching off disallowed, the only toggle on in an active group stops here: no value
    // change, no fade, no event.
    if (!on && group && IsActiveAndEnabled() && !group->MaySwitchOff(*this)) return;
    isOn_ = on;
    // isOn_ is already true here, and listeners of the toggles that go off run before this one's
    // own.
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
    ShowGraphic(false);
    if (!notify) return;
    try {
        onValueChanged_.Invoke(isOn_);
    } catch (...) {
        LogCurrentException("Toggle '" + GetEntity().GetName() + "' onValueChanged");
    }
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

// ---------------------------------------------------------------------------------------

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.GetUnchecked() == &toggle || t == nullptr; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.Get()) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
    if (allowSwitchOff_) return true;
    for (Toggle* t : Toggles())
        if (t != &toggle && t->IsOn()) return true;
    return false;
}

// Loops over the copy that Toggles() returns, so a listener that registers or unregisters a toggle
// does not disturb the iteration.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* t : Toggles()) {
        if (t == &toggle || !t->IsOn()) continue;
        t->isOn_ = false;
        t->ShowGraphic(false);
        if (!sendCallback) continue;
        try {
            t->onValueChanged_.Invoke(false);
        } catch (...) {
            LogCurrentException("Toggle '" + t->GetEntity().GetName() + "' onValueChanged");
        }
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Without this, MaySwitchOff would refuse the last toggle that is on, and one would remain
    // lit.
    allowSwitchOff_ = true;
    for (Toggle* t : Toggles()) {
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

}  // namespace Engine
