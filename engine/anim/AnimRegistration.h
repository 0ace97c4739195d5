#pragma once
// The animation library's one registration call: its components, asset kinds and enums with
// the type registry, and its file kinds (.skeleton.json, .animator.json, .timeline.json,
// .anim.json) with Resources. app/ calls it with the other libraries' Register functions.
namespace Engine {

class TypeRegistry;

void RegisterAnimTypes(TypeRegistry& registry);
// Only the Resources loaders; loading a content path calls it itself, so code that never
// registers types (tests, tools) still finds the files.
void RegisterAnimLoaders();

}  // namespace Engine
