#pragma once
// The media library's registration: sound components, the video scene's components, the
// timeline audio track kind, the developer menu's music row and the time-scale switch.
// app/Registration.cpp calls it after the scene library's.
namespace Engine {
class TypeRegistry;
}

namespace Vorn::Audio {

void Register(Engine::TypeRegistry& registry);

}  // namespace Vorn::Audio
