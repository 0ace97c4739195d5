/*
 * Plays a controller's state machine and poses the entity from it. While the component is enabled
 * a frame hook calls Tick, which moves the current state's clock, asks FindTransition for a
 * transition, lets TakeTransition switch states and ends in WritePose. Parameters of every type
 * are kept as floats in values_, at the same indexes as in the controller. Handlers and
 * StateExited listeners run in the middle of these steps and may play another state or swap the
 * controller, so the code looks at its state again after them.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// True when the exit time falls within this frame's advance (looping states with an exit
// time below one pass fire once per pass), or, otherwise, once it has been reached.
bool ExitTimeReached(float previous, float current, float exitTime, bool loop) {
    if (!loop || exitTime >= 1.0f) return current >= exitTime;
    // Subtracting the exit time makes floor step up exactly when the clock crosses it. With exit
    // time 0.75, going from 1.70 to 1.80 gives floor(0.95) = 0 and floor(1.05) = 1, so it fires;
    // from 1.80 to 1.90 both are 1, and it waits for the next pass.
    return current >= exitTime && std::floor(current - exitTime) > std::floor(previous - exitTime);
}

}  // namespace

void Animator::Awake() {
    if (!controller_ && !controllerPath_.empty()) SetControllerPath(controllerPath_);
}

void Animator::OnEnable() {
    // wasDisabled_ tells re-enabling from the first enable, which must not wipe parameters that
    // were set before it.
    if (wasDisabled_ && !keepStateOnDisable_) ResetToEntry();
    wasDisabled_ = false;
    // The mode is read on each call, so changing it needs no new hook. The lambda captures this,
    // which is why OnDisable has to take it out.
    hook_.Install([this] {
        Tick(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
}

void Animator::OnDisable() {
    hook_.Remove();
    wasDisabled_ = true;
}

bool Animator::SetControllerPath(const std::string& path) {
    controllerPath_ = path;
    if (path.empty()) {
        SetController(nullptr);
        return true;
    }
    auto controller = AnimatorController::Load(path);
    SetController(controller);
    return controller != nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Bindings are indexed by state and made from the old controller's clips, so they go with it.
    // BindingFor fills the new slots on first use.
    bindings_.clear();
    if (controller_) bindings_.resize(controller_->States().size());
    ResetToEntry();
}

// Drops the current state silently: no exit handler runs and StateExited is not raised. With
// current_ at -1 the next Tick enters the entry state, which does notify handlers. Defaults are
// copied in controller order, so an index from FindParameter fits values_.
void Animator::ResetToEntry() {
    values_.clear();
    current_ = -1;
    normalized_ = 0.0f;
    fadeFrom_ = -1;
    if (!controller_) return;
    for (const auto& p : controller_->Parameters()) values_.push_back(p.defaultValue);
}

// ---------------------------------------------------------------------------------------
// Parameters

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    // Turns a name into an index into values_, or -1 when it cannot be used. The three warnings
    // share warned_, whose insert reports true only for a new name, so a name polled every frame
    // is logged once.
    if (!controller_) {
        if (warned_.insert(std::string(name)).second)
            Log::Warning("Animator: " + GetEntity().GetName() + " has no controller (parameter \"" + std::string(name) +
                         "\")");
        return -1;
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        if (warned_.insert(std::string(name)).second)
            Log::Warning("Animator: parameter \"" + std::string(name) + "\" does not exist in " +
                         controller_->GetName());
        return -1;
    }
    const auto actual = controller_->Parameters()[static_cast<size_t>(index)].type;
    if (actual != type) {
        if (warned_.insert(std::string(name)).second)
            Log::Warning("Animator: parameter \"" + std::string(name) + "\" of " + controller_->GetName() + " is a " +
                         TypeName(actual) + ", not a " + TypeName(type));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) values_[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 0.0f;
}
bool Animator::GetTrigger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Trigger);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

// ---------------------------------------------------------------------------------------
// Playback

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) throw std::invalid_argument("speed: must be finite and >= 0");
    speed_ = speed;
}

// Before the first Tick there is no state to leave, so only enter handlers run and the entry state
// is passed over. Playing the current state leaves and re-enters it.
bool Animator::Play(std::string_view stateName, float normalizedTime) {
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) {
        Log::Warning("Animator: " + GetEntity().GetName() + ": no state \"" + std::string(stateName) + "\"" +
                     (controller_ ? " in " + controller_->GetName() : std::string(" (no controller)")));
        return false;
    }
    fadeFrom_ = -1;
    if (current_ >= 0) {
        // Copied, because a handler that swaps the controller may free the state that owns the
        // name.
        const std::string left = controller_->States()[static_cast<size_t>(current_)].name;
        NotifyHandlers([&](IAnimatorStateHandler& h) { h.OnStateExit(*this, left); });
        stateExited_.Invoke(left);
        if (!controller_ || state >= static_cast<int>(controller_->States().size())) return false;
    }
    Enter(state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
    WritePose();
    return true;
}

bool Animator::Sample(std::string_view stateName, float normalizedTime) {
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) return false;
    // Shares playback's bindings but leaves current_ and its clock alone, so the next Tick writes
    // the current state's pose over this one.
    BindingFor(state).Apply(ClipTime(state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f));
    return true;
}

float Animator::GetStateLength(std::string_view stateName) const {
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    return state < 0 ? 0.0f : controller_->States()[static_cast<size_t>(state)].length;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    if (!controller_) return info;
    // Until a state has been entered, the entry state is reported at time 0, which is where Tick
    // would begin.
    const int index = current_ >= 0 ? current_ : controller_->EntryState();
    const AnimatorState& state = controller_->States()[static_cast<size_t>(index)];
    info.name = state.name;
    info.normalizedTime = current_ >= 0 ? normalized_ : 0.0f;
    info.length = state.length;
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

bool Animator::HasState(std::string_view stateName) const {
    return controller_ && controller_->FindState(stateName) >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetClips() const {
    std::vector<AnimatorClipInfo> clips;
    if (!controller_) return clips;
    for (const auto& clip : controller_->Clips()) clips.push_back({clip->GetName(), clip->Length()});
    for (const auto& state : controller_->States()) {
        if (state.clip) continue;
        bool known = false;
        // The search also covers names added by this loop, so two states naming the same absent
        // clip give one entry, with the first state's length.
        for (const auto& c : clips) known = known || c.name == state.clipName;
        if (!known) clips.push_back({state.clipName, state.length});
    }
    return clips;
}

float Animator::GetClipLength(std::string_view clipName) const {
    for (const auto& clip : GetClips())
        if (clip.name == clipName) return clip.length;
    return 0.0f;
}

void Animator::Tick(float seconds) {
    if (!controller_) return;
    EnterEntryStateIfNeeded();
    if (current_ < 0) return;
    const float delta = seconds * speed_;
    const auto& states = controller_->States();
    const AnimatorState& state = states[static_cast<size_t>(current_)];
    // Kept because a looping exit time fires on the crossing between two clock values, not on the
    // position alone.
    const float previous = normalized_;
    // The clock counts passes: 0.5 s at speed 1 in a 2 s state adds 0.25.
    // AnimatorController::FromJson refuses lengths that are not above 0.
    normalized_ += delta * state.speed / state.length;
    // The outgoing state keeps moving while it fades. The tick that ends the fade does not look
    // for a transition either, so a trigger set meanwhile stays set until a later tick.
    if (fadeFrom_ >= 0) {
        const AnimatorState& from = states[static_cast<size_t>(fadeFrom_)];
        fadeFromNormalized_ += delta * from.speed / from.length;
        fadeElapsed_ += delta;
        if (fadeElapsed_ >= fadeDuration_) fadeFrom_ = -1;
    } else if (int t = FindTransition(previous, normalized_); t >= 0) {
        TakeTransition(controller_->Transitions()[static_cast<size_t>(t)]);
        // Handlers may have destroyed this animator or dropped the controller, and the references
        // taken above may then be dangling.
        if (!IsAlive() || !controller_) return;
    }
    WritePose();
}

int Animator::FindTransition(float previous, float current) const {
    const auto& transitions = controller_->Transitions();
    const AnimatorState& state = controller_->States()[static_cast<size_t>(current_)];
    auto fires = [&](const AnimatorTransition& t) {
        if (t.hasExitTime && !ExitTimeReached(previous, current, t.exitTime, state.loop)) return false;
        return ConditionsHold(t);
    };
    for (size_t i = 0; i < transitions.size(); ++i) {
        const auto& t = transitions[i];
        // Without the check on the target, a condition that stays true would keep restarting the
        // state it leads to.
        if (t.from == -1 && (t.to != current_ || t.canTransitionToSelf) && fires(t)) return static_cast<int>(i);
    }
    for (size_t i = 0; i < transitions.size(); ++i)
        if (transitions[i].from == current_ && fires(transitions[i])) return static_cast<int>(i);
    return -1;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& c : transition.conditions) {
        const float value = values_[static_cast<size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = value != 0.0f; break;
            case AnimatorConditionMode::IfNot: holds = value == 0.0f; break;
            case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
            case AnimatorConditionMode::Less: holds = value < c.threshold; break;
            // ModeFits admits only int parameters here, so the value is already whole. The
            // threshold is rounded, so 2.4 matches 2; Greater and Less take it unrounded, so 3 is
            // above 2.5.
            case AnimatorConditionMode::Equals: holds = static_cast<int>(value) == static_cast<int>(std::lround(c.threshold)); break;
            case AnimatorConditionMode::NotEqual: holds = static_cast<int>(value) != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::TakeTransition(const AnimatorTransition& transition) {
    // A trigger is used up by the transition that tests it, before any handler can set it again.
    for (const auto& c : transition.conditions)
        if (controller_->Parameters()[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)] = 0.0f;
    // This also keeps the transition and its state alive, since both live inside that controller.
    auto keep = controller_;  // a handler may swap the controller
    const int from = current_;
    const float fromNormalized = normalized_;
    const std::string left = keep->States()[static_cast<size_t>(from)].name;
    NotifyHandlers([&](IAnimatorStateHandler& h) { h.OnStateExit(*this, left); });
    stateExited_.Invoke(left);
    if (!IsAlive() || controller_ != keep || current_ != from) return;  // a handler moved on already
    Enter(transition.to, transition.offset);
    // An enter handler may have moved on to another state, and then no fade starts. A duration
    // above 0 also keeps WritePose from dividing by 0.
    if (transition.duration > 0.0f && current_ == transition.to) {
        fadeFrom_ = from;
        fadeFromNormalized_ = fromNormalized;
        fadeElapsed_ = 0.0f;
        fadeDuration_ = transition.duration;
    }
}

void Animator::Enter(int state, float normalizedTime) {
    current_ = state;
    normalized_ = normalizedTime;
    const std::string entered = controller_->States()[static_cast<size_t>(state)].name;
    NotifyHandlers([&](IAnimatorStateHandler& h) { h.OnStateEnter(*this, entered); });
}

void Animator::EnterEntryStateIfNeeded() {
    if (current_ < 0 && controller_ && !controller_->States().empty()) {
        Enter(controller_->EntryState(), 0.0f);
    }
}

template <class F>
void Animator::NotifyHandlers(F&& call) {
    // Collected first, because a handler may add or remove components, which could invalidate a
    // loop over the live list.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : GetEntity().Components())
        if (c->IsAlive() && dynamic_cast<IAnimatorStateHandler*>(c.get())) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* component = ref.Get();
        if (!component) continue;
        try {
            call(*dynamic_cast<IAnimatorStateHandler*>(component));
        } catch (...) {
            LogCurrentException("Animator state handler");
        }
    }
}

// Built on first use and owned by bindings_, so the reference lasts until SetController clears
// them. WritePose depends on this to hold two at once.
const ClipBinding& Animator::BindingFor(int state) {
    auto& slot = bindings_[static_cast<size_t>(state)];
    if (!slot) slot = std::make_unique<ClipBinding>(controller_->States()[static_cast<size_t>(state)].clip, GetEntity());
    return *slot;
}

float Animator::ClipTime(int state, float normalized) const {
    const AnimatorState& s = controller_->States()[static_cast<size_t>(state)];
    if (!s.clip) return 0.0f;
    // A looping state wraps, so 2.25 becomes 0.25; any other stops at the clip's end, so 1.3
    // becomes 1.
    const float fraction = s.loop ? normalized - std::floor(normalized) : std::min(normalized, 1.0f);
    // Scaled by the clip's own length, not the state's: a 2 s clip in a 4 s state runs at half
    // speed. Negative times of non-looping states become 0.
    return std::max(fraction, 0.0f) * s.clip->Length();
}

void Animator::WritePose() {
    if (!controller_ || current_ < 0) return;
    const ClipBinding& target = BindingFor(current_);
    if (fadeFrom_ >= 0) {
        const ClipBinding& from = BindingFor(fadeFrom_);
        // The last argument is the share of the fade that has passed: 0.125 s of 0.5 s gives 0.25.
        // Tick ends the fade once it would reach 1.
        target.ApplyBlended(ClipTime(current_, normalized_), from, ClipTime(fadeFrom_, fadeFromNormalized_),
                            fadeElapsed_ / fadeDuration_);
    } else {
        target.Apply(ClipTime(current_, normalized_));
    }
}

}  // namespace Engine
