#pragma once
// The authored state machine an Animator runs (.animator.json, docs/content.md "Animators"):
// parameters with defaults, states playing clips, transitions on conditions and exit times,
// and the entry state. Loaded once and shared by every animator that names it.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Serialization.h"

namespace Engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // The starting value: bools and triggers as 0 or 1, ints as whole numbers.
    float defaultValue = 0.0f;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into Parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::string clipName;
    float length = 1.0f;  // seconds of one pass; a state without a clip runs for 1 s
    bool loop = false;
    float speed = 1.0f;
    std::shared_ptr<const AnimationClip> clip;  // none when only timing is authored
};

struct AnimatorTransition {
    int from = -1;  // state index; -1 for "Any"
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;   // fraction of the source state's length
    float duration = 0.0f;   // cross-fade seconds
    float offset = 0.0f;     // normalized time the destination starts at
    bool canTransitionToSelf = false;  // "Any" transitions only
};

class AnimatorController : public Asset {
public:
    // By file path, or by content path through Resources ("Characters/Patient/Patient" finds
    // Resources/Characters/Patient/Patient.animator.json). Loaded once per file and shared;
    // null, with the problems logged, when missing or broken.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    // Null with errors in the context when broken. `folder` resolves clip file paths that are
    // relative to the controller's own file.
    static std::shared_ptr<AnimatorController> FromJson(const Json& json, std::string name, ReadContext& context,
                                                        const std::string& folder = {});
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    int EntryState() const { return entry_; }
    // Every clip the controller knows, by name.
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return clips_; }

    int FindState(std::string_view name) const;      // -1 when absent
    int FindParameter(std::string_view name) const;  // -1 when absent

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    int entry_ = 0;
};

}  // namespace Engine
