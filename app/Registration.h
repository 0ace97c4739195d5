#pragma once
// The app's list of every library's type registration. Everything that loads authored data
// (the game, the content checker, whole-app tests) calls this once before loading.
namespace Engine {
class TypeRegistry;
}

namespace App {

void RegisterAllTypes(Engine::TypeRegistry& registry);

}  // namespace App
