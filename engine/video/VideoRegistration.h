#pragma once
// Video in authored data: VideoPlayer and SplashVideo with their enums, and the loader that
// makes .mp4, .webm and .ogv files below Resources into VideoClipAssets ("VideoClip").
namespace Engine {

class TypeRegistry;

// The app calls it with the other libraries' registrations.
void RegisterVideoTypes(TypeRegistry& registry);

}  // namespace Engine
