/*
 * Builds a read-only AnimatorController from JSON. FromJson reads parameters, clips, states, the
 * entry state and transitions in that order, because later sections name things defined in earlier
 * ones, and state and parameter names in transitions become indexes. Problems are recorded in the
 * ReadContext and reading goes on where it can, so one load can report several. The checks matter
 * to Animator, which uses those indexes and divides by a state's length without testing them
 * again.
 */
#include "engine/anim/AnimatorController.h"

#include <filesystem>

#include "engine/anim/AnimData.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Engine {

namespace {

// The match is exact and case-sensitive. An unknown word gives nullopt instead of a default type,
// so the caller can report it with its place in the JSON.
std::optional<AnimatorParameterType> ParseParameterType(std::string_view text) {
    if (text == "bool") return AnimatorParameterType::Bool;
    if (text == "int") return AnimatorParameterType::Int;
    if (text == "float") return AnimatorParameterType::Float;
    if (text == "trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ParseMode(std::string_view text) {
    if (text == "If") return AnimatorConditionMode::If;
    if (text == "IfNot") return AnimatorConditionMode::IfNot;
    if (text == "Greater") return AnimatorConditionMode::Greater;
    if (text == "Less") return AnimatorConditionMode::Less;
    if (text == "Equals") return AnimatorConditionMode::Equals;
    if (text == "NotEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// If and IfNot only ask whether the stored float is zero, while Greater and Less need an ordered
// number. Equality is for int alone because Animator casts the value to int: a float of 1.7 would
// count as equal to 1.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

// Hands FromJson to the shared loader as its parser. The lambda widens the result to Object for
// the loader, and passes on the folder against which clip files are tried first.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    return AnimData::Load<AnimatorController>(
        path, "Animator", [](const Json& json, std::string name, ReadContext& context, const std::string& folder) {
            return std::shared_ptr<Object>(FromJson(json, std::move(name), context, folder));
        });
}

// Gives the position in states_, which transitions and Animator keep in place of the name.
// FromJson only appends to the list, so an index stays valid, and it refuses duplicates, so the
// first match is the only one.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The same index addresses Animator's values_, which is filled in the order of parameters_.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, std::string name,
                                                                 ReadContext& context, const std::string& folder) {
    // The context may already hold errors from before this call, so only the growth of the count
    // decides the result.
    const size_t before = context.ErrorCount();
    if (!AnimData::ExpectObject(json, context)) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName(std::move(name));

    // ---- parameters ----
    if (auto it = json.find("parameters"); it != json.end()) {
        // The result of At is held in a variable for the whole block, so that errors inside it are
        // reported under this key.
        auto scope = context.At("parameters");
        if (AnimData::ExpectArray(*it, context)) {
            for (size_t i = 0; i < it->size(); ++i) {
                auto at = context.At(i);
                const Json& p = (*it)[i];
                // A bad entry is skipped instead of ending the load, so that errors in later
                // entries are reported too.
                if (!AnimData::ExpectObject(p, context)) continue;
                AnimatorParameter parameter;
                std::string type;
                if (!AnimData::Required(p, "name", parameter.name, context)) continue;
                if (!AnimData::Required(p, "type", type, context)) continue;
                auto parsed = ParseParameterType(type);
                if (!parsed) {
                    auto typeScope = context.At("type");
                    context.Error("unknown parameter type \"" + type + "\" (bool, int, float or trigger)");
                    continue;
                }
                parameter.type = *parsed;
                // Whatever the parameter's type, the default ends up as a float, the form in which
                // Animator keeps values: true becomes 1 and false 0.
                if (auto d = p.find("default"); d != p.end()) {
                    auto defaultScope = context.At("default");
                    if (d->is_boolean()) parameter.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
                    else if (d->is_number()) ReadValue(*d, parameter.defaultValue, context);
                    else context.Error("expected a boolean or a number, got " + std::string(JsonTypeName(*d)));
                }
                // Tested before the push, or the parameter would find itself. A second one with
                // the same name could never be reached by FindParameter.
                if (controller->FindParameter(parameter.name) >= 0) {
                    context.Error("parameter \"" + parameter.name + "\" is defined twice");
                    continue;
                }
                controller->parameters_.push_back(std::move(parameter));
            }
        }
    }

    // ---- clips ----
    if (auto it = json.find("clips"); it != json.end()) {
        auto scope = context.At("clips");
        if (AnimData::ExpectObject(*it, context)) {
            for (auto clip = it->begin(); clip != it->end(); ++clip) {
                auto at = context.At(clip.key());
                std::shared_ptr<const AnimationClip> loaded;
                if (clip->is_string()) {
                    const std::string ref = clip->get<std::string>();
                    // The controller's folder comes first: with folder "anim/hero", "walk.json"
                    // becomes "anim/hero/walk.json" if that file exists; otherwise the reference
                    // is used as written.
                    const std::string relative = folder.empty() ? ref : folder + "/" + ref;
                    loaded = AnimationClip::Load(AnimData::IsFile(relative) ? relative : ref);
                    if (!loaded) context.Error("the clip file \"" + ref + "\" could not be loaded");
                } else {
                    loaded = AnimationClip::FromJson(*clip, clip.key(), context);
                }
                // The loaded clip is const, so renaming it takes a new clip with the same curves,
                // length and loop flag.
                if (loaded) {
                    // The key names the clip, whatever the file calls it.
                    auto named = std::make_shared<AnimationClip>(clip.key(), loaded->Curves(), loaded->Length(),
                                                                 loaded->IsLooping());
                    controller->clips_.push_back(std::move(named));
                }
            }
        }
    }
    // Null is a normal answer here: a state may name a clip without curves, and Animator::GetClips
    // then lists it with the state's length.
    auto findClip = [&](const std::string& clipName) -> std::shared_ptr<const AnimationClip> {
        for (const auto& c : controller->clips_)
            if (c->GetName() == clipName) return c;
        return nullptr;
    };

    // ---- states ----
    auto statesIt = json.find("states");
    if (statesIt == json.end()) {
        context.Error("missing \"states\"");
        return nullptr;
    }
    {
        auto scope = context.At("states");
        if (AnimData::ExpectArray(*statesIt, context)) {
            for (size_t i = 0; i < statesIt->size(); ++i) {
                auto at = context.At(i);
                const Json& s = (*statesIt)[i];
                if (!AnimData::ExpectObject(s, context)) continue;
                AnimatorState state;
                if (!AnimData::Required(s, "name", state.name, context)) continue;
                // Without a "clip" key the state plays the clip that shares its name.
                state.clipName = state.name;
                AnimData::Optional(s, "clip", state.clipName, context);
                state.clip = findClip(state.clipName);
                // The clip's values go in first so that the optional keys below can override them.
                // A 2 s looping clip with "length": 4 gives a 4 s looping state. A clip of length
                // 0 leaves the state's default length in place.
                if (state.clip) {
                    state.loop = state.clip->IsLooping();
                    if (state.clip->Length() > 0.0f) state.length = state.clip->Length();
                }
                AnimData::Optional(s, "length", state.length, context);
                AnimData::Optional(s, "loop", state.loop, context);
                AnimData::Optional(s, "speed", state.speed, context);
                // Written as a negation so that NaN fails too. The state is still added, so
                // transitions that name it do not raise a second error.
                if (!(state.length > 0.0f)) {
                    auto lengthScope = context.At("length");
                    context.Error("a state's length must be above 0");
                }
                if (controller->FindState(state.name) >= 0) {
                    context.Error("state \"" + state.name + "\" is defined twice");
                    continue;
                }
                controller->states_.push_back(std::move(state));
            }
        }
    }
    // Reported only when nothing else went wrong, since a list left empty by rejected entries has
    // already been explained.
    if (controller->states_.empty() && context.ErrorCount() == before) context.Error("an animator needs a state");

    std::string entry;
    if (AnimData::Optional(json, "entry", entry, context) && !entry.empty()) {
        controller->entry_ = controller->FindState(entry);
        if (controller->entry_ < 0) {
            auto scope = context.At("entry");
            context.Error("no state \"" + entry + "\"");
            controller->entry_ = 0;
        }
    }

    // ---- transitions ----
    if (auto it = json.find("transitions"); it != json.end()) {
        auto scope = context.At("transitions");
        if (AnimData::ExpectArray(*it, context)) {
            for (size_t i = 0; i < it->size(); ++i) {
                auto at = context.At(i);
                const Json& t = (*it)[i];
                if (!AnimData::ExpectObject(t, context)) continue;
                AnimatorTransition transition;
                std::string from, to;
                // A single & evaluates both sides, so a transition lacking both keys gets both
                // errors; && would stop at the first.
                bool ok = AnimData::Required(t, "from", from, context) & AnimData::Required(t, "to", to, context);
                if (!ok) continue;
                // "Any" is a reserved word that leaves from at its default, which
                // Animator::FindTransition tests for as -1. A state of that name therefore cannot
                // be given as a source.
                if (from != "Any") {
                    transition.from = controller->FindState(from);
                    if (transition.from < 0) {
                        auto fromScope = context.At("from");
                        context.Error("no state \"" + from + "\"");
                        continue;
                    }
                }
                transition.to = controller->FindState(to);
                if (transition.to < 0) {
                    auto toScope = context.At("to");
                    context.Error("no state \"" + to + "\"");
                    continue;
                }
                AnimData::Optional(t, "hasExitTime", transition.hasExitTime, context);
                AnimData::Optional(t, "exitTime", transition.exitTime, context);
                AnimData::Optional(t, "duration", transition.duration, context);
                AnimData::Optional(t, "offset", transition.offset, context);
                AnimData::Optional(t, "canTransitionToSelf", transition.canTransitionToSelf, context);
                // 0 is allowed: Animator then switches states without a fade.
                if (transition.duration < 0.0f) {
                    auto durationScope = context.At("duration");
                    context.Error("a cross-fade cannot be shorter than 0");
                }
                if (auto c = t.find("conditions"); c != t.end()) {
                    auto conditionsScope = context.At("conditions");
                    if (AnimData::ExpectArray(*c, context)) {
                        for (size_t k = 0; k < c->size(); ++k) {
                            auto conditionScope = context.At(k);
                            const Json& cj = (*c)[k];
                            if (!AnimData::ExpectObject(cj, context)) continue;
                            std::string parameter, mode;
                            if (!AnimData::Required(cj, "parameter", parameter, context)) continue;
                            if (!AnimData::Required(cj, "mode", mode, context)) continue;
                            AnimatorCondition condition;
                            AnimData::Optional(cj, "threshold", condition.threshold, context);
                            // Both lookups come first, then the chain reports at most one error.
                            // Its order matters: ModeFits may run only once the index is known to
                            // be valid and the mode to be present.
                            condition.parameter = controller->FindParameter(parameter);
                            auto parsedMode = ParseMode(mode);
                            if (condition.parameter < 0) {
                                context.Error("no parameter \"" + parameter + "\"");
                            } else if (!parsedMode) {
                                context.Error("unknown mode \"" + mode + "\" (If, IfNot, Greater, Less, Equals, NotEqual)");
                            } else if (!ModeFits(*parsedMode, controller->parameters_[condition.parameter].type)) {
                                context.Error("mode \"" + mode + "\" does not fit parameter \"" + parameter + "\"");
                            } else {
                                condition.mode = *parsedMode;
                                transition.conditions.push_back(condition);
                            }
                        }
                    }
                }
                if (transition.conditions.empty() && !transition.hasExitTime) {
                    context.Error("a transition without conditions needs an exit time, or it never fires");
                    continue;
                }
                controller->transitions_.push_back(std::move(transition));
            }
        }
    }

    // One new error drops the whole controller, so the caller gets either a fully resolved one or
    // null.
    if (context.ErrorCount() != before) return nullptr;
    return controller;
}

}  // namespace Engine
