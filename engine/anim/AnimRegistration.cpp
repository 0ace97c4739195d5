/*
 * Makes the animation library known by name to the type registry and to Resources.
 * RegisterAnimTypes describes assets, enums and components, then calls RegisterAnimLoaders, which
 * ties four file extensions to parsers. A file loaded through Resources goes from the loader
 * AddLoader built to AnimData::ParseBytes and on to the FromJson of its type. The loaders can also
 * be registered without the types, through AnimData::Load. The quoted names are separate from the
 * C++ ones, so renaming a member leaves its registered name unchanged.
 */
#include "engine/anim/AnimRegistration.h"

#include "engine/anim/AnimData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

namespace {

// Wraps `parse` in the function Resources calls with a file's bytes. The wrapper keeps `where` as
// a bare pointer, so the text must live as long as the loader is registered; the string literals
// passed below do.
template <class T, class F>
void AddLoader(const char* extension, const char* typeName, const char* where, F parse) {
    Resources::RegisterLoader({extension}, typeName,
                              [where, parse](const std::string& file, std::span<const std::uint8_t> bytes) {
                                  return AnimData::ParseBytes(file, bytes, where, parse);
                              });
}

// The fields a skeleton in the world and one in a canvas share.
template <class T>
void SkeletonFields(TypeBuilder<T>& type) {
    // dataPath goes through a lambda that returns nothing, so any result of SetDataPath is
    // dropped; the other properties name their getters and setters directly. A property added here
    // appears on both skeleton components.
    type.Property("dataPath", &T::GetDataPath, [](T& t, const std::string& v) { t.SetDataPath(v); })
        .Property("skin", &T::GetInitialSkin, &T::SetInitialSkin)
        .Property("animation", &T::GetInitialAnimation, &T::SetInitialAnimation)
        .Property("loop", &T::GetLoop, &T::SetLoop)
        .Property("timeScale", &T::GetTimeScale, &T::SetTimeScale)
        .Property("unscaledTime", &T::GetUnscaledTime, &T::SetUnscaledTime);
}

}  // namespace

void RegisterAnimLoaders() {
    static bool done = false;
    if (done) return;
    // AnimData::Load calls this function for each content path, so after the first call it has to
    // be a cheap return that registers nothing twice.
    done = true;
    // The parser receives the folder of the file, "content/Hero" for
    // "content/Hero/hero.skeleton.json", so that FromJson can find the files it refers to.
    AddLoader<SkeletonData>(".skeleton.json", "SkeletonData", "Skeleton",
                            [](const Json& json, std::string name, ReadContext& context, const std::string& folder) {
                                return std::shared_ptr<Object>(SkeletonData::FromJson(json, std::move(name), context, folder));
                            });
    AddLoader<AnimatorController>(".animator.json", "AnimatorController", "Animator",
                                  [](const Json& json, std::string name, ReadContext& context, const std::string& folder) {
                                      return std::shared_ptr<Object>(
                                          AnimatorController::FromJson(json, std::move(name), context, folder));
                                  });
    // Timelines and clips are built from the JSON alone: their FromJson takes no folder, so that
    // parameter is left unnamed.
    AddLoader<TimelineAsset>(".timeline.json", "TimelineAsset", "Timeline",
                             [](const Json& json, std::string name, ReadContext& context, const std::string&) {
                                 return std::shared_ptr<Object>(TimelineAsset::FromJson(json, std::move(name), context));
                             });
    AddLoader<AnimationClip>(".anim.json", "AnimationClip", "AnimationClip",
                             [](const Json& json, std::string name, ReadContext& context, const std::string&) {
                                 return std::shared_ptr<Object>(AnimationClip::FromJson(json, std::move(name), context));
                             });
}

void RegisterAnimTypes(TypeRegistry& registry) {
    // These four names are the same strings RegisterAnimLoaders passes as type names.
    registry.Type<SkeletonData>("SkeletonData").Base("Asset");
    registry.Type<AnimatorController>("AnimatorController").Base("Asset");
    registry.Type<TimelineAsset>("TimelineAsset").Base("Asset");
    registry.Type<AnimationClip>("AnimationClip").Base("Asset");

    // An enumerator missing from such a table has no name in the registry, so one added to the C++
    // enum needs a row here as well.
    registry.Enum<AnimatorUpdateMode>("AnimatorUpdateMode",
                                      {{"Normal", int64_t(AnimatorUpdateMode::Normal)},
                                       {"UnscaledTime", int64_t(AnimatorUpdateMode::UnscaledTime)}});
    registry.Enum<DirectorWrapMode>("DirectorWrapMode", {{"None", int64_t(DirectorWrapMode::None)},
                                                         {"Hold", int64_t(DirectorWrapMode::Hold)},
                                                         {"Loop", int64_t(DirectorWrapMode::Loop)}});
    registry.Enum<DirectorUpdateMode>("DirectorUpdateMode",
                                      {{"GameTime", int64_t(DirectorUpdateMode::GameTime)},
                                       {"UnscaledGameTime", int64_t(DirectorUpdateMode::UnscaledGameTime)}});

    // "controller" is the path of the controller, not the loaded object, and is set through
    // SetControllerPath.
    registry.Component<Animator>("Animator")
        .Base("Behaviour")
        .Property("controller", &Animator::GetControllerPath,
                  [](Animator& a, const std::string& path) { a.SetControllerPath(path); })
        .Property("updateMode", &Animator::GetUpdateMode, &Animator::SetUpdateMode)
        .Property("speed", &Animator::GetSpeed, &Animator::SetSpeed)
        .Property("keepStateOnDisable", &Animator::GetKeepStateOnDisable, &Animator::SetKeepStateOnDisable)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("SetBool", &Animator::SetBool);

    // clipFiles is bound straight to the data member: a write through the registry runs no
    // ClipPlayer setter, unlike the properties after it.
    registry.Component<ClipPlayer>("ClipPlayer")
        .Base("Behaviour")
        .Field("clipFiles", &ClipPlayer::clipFiles)
        .Property("playOnEnable", &ClipPlayer::GetPlayOnEnable, &ClipPlayer::SetPlayOnEnable)
        .Property("speed", &ClipPlayer::GetSpeed, &ClipPlayer::SetSpeed)
        .Property("unscaledTime", &ClipPlayer::GetUnscaledTime, &ClipPlayer::SetUnscaledTime)
        .Method("Play", &ClipPlayer::Play)
        .Method("Stop", &ClipPlayer::Stop);

    // Sorting layer and order come with the "Renderer" base (engine/render's registration).
    auto skeleton = registry.Component<SkeletonAnimation>("SkeletonAnimation").Base("Renderer");
    SkeletonFields(skeleton);

    auto graphic = registry.Component<SkeletonGraphic>("SkeletonGraphic").Base("Behaviour");
    SkeletonFields(graphic);
    graphic.Property("scale", &SkeletonGraphic::GetScale, &SkeletonGraphic::SetScale)
        .Property("color", &SkeletonGraphic::GetColor, &SkeletonGraphic::SetColor);

    registry.Component<BoneFollower>("BoneFollower")
        .Base("Behaviour")
        .Property("skeleton", &BoneFollower::GetSkeleton, &BoneFollower::SetSkeleton)
        .Property("bone", &BoneFollower::GetBoneName, &BoneFollower::SetBoneName)
        .Property("followRotation", &BoneFollower::GetFollowRotation, &BoneFollower::SetFollowRotation)
        .Property("followScale", &BoneFollower::GetFollowScale, &BoneFollower::SetFollowScale);

    // As with the Animator, "timeline" holds a path and is set through SetAssetPath.
    registry.Component<PlayableDirector>("PlayableDirector")
        .Base("Behaviour")
        .Property("timeline", &PlayableDirector::GetAssetPath,
                  [](PlayableDirector& d, const std::string& path) { d.SetAssetPath(path); })
        .Property("wrapMode", &PlayableDirector::GetWrapMode, &PlayableDirector::SetWrapMode)
        .Property("updateMode", &PlayableDirector::GetUpdateMode, &PlayableDirector::SetUpdateMode)
        .Property("playOnAwake", &PlayableDirector::GetPlayOnAwake, &PlayableDirector::SetPlayOnAwake)
        .Method("Play", &PlayableDirector::Play)
        .Method("Pause", &PlayableDirector::Pause)
        .Method("Resume", &PlayableDirector::Resume)
        .Method("Stop", &PlayableDirector::Stop);

    // Does nothing when an earlier load by content path has already registered the loaders.
    RegisterAnimLoaders();
}

}  // namespace Engine
