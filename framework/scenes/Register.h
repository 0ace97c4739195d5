#pragma once
// The scene library's registration: its components, enums, the automatically created scene
// offers and the start-up hook "SceneLoaderBase.StaticAwake". app/Registration.cpp calls it
// after Vorn::Register.
namespace Engine {
class TypeRegistry;
}

namespace Vorn::SceneManagement {

void Register(Engine::TypeRegistry& registry);

}  // namespace Vorn::SceneManagement
