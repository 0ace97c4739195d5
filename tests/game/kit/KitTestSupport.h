#pragma once
// What the kit's tests share: the game's types registered once, an event system, and a small
// resources folder written for a test (removed again when it goes).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/AnimRegistration.h"
#include "engine/core/Entity.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Register.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "framework/core/Register.h"
#include "game/cabinet/Register.h"
#include "game/foundation/Register.h"
#include "game/kit/Register.h"
#include "game/scripting/Register.h"
#include "services/Register.h"

namespace KitTests {

inline void RegisterTypesOnce() {
    static const bool registered = [] {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Get();
        Engine::RegisterCoreTypes(registry);
        Engine::RegisterRenderTypes(registry);
        Engine::RegisterInputTypes(registry);
        Engine::RegisterUiTypes(registry);
        Engine::RegisterAnimTypes(registry);
        Engine::RegisterPhysicsTypes(registry);
        Vorn::Register(registry);
        Velmora::Register(registry);
        Doable::Register(registry);
        Velmora::DentistCabinet::Register(registry);
        Velmora::Kit::Register(registry);
        Vorn::RegisterServices(registry);
        return true;
    }();
    (void)registered;
}

inline void EnsureEventSystem() {
    if (!Engine::FindObjectOfType<Engine::EventSystem>()) Engine::Entity::Create("EventSystem").AddComponent<Engine::EventSystem>();
}

// A resources folder of its own for the test's lifetime; files are written below it by path.
class TempResources {
public:
    explicit TempResources(const std::string& name)
        : root_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))),
          before_(Engine::Resources::Root()) {
        std::filesystem::create_directories(root_);
        Engine::Resources::SetRoot(root_.string());
    }
    ~TempResources() {
        Engine::Resources::SetRoot(before_);
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    // A small square picture in the colour given.
    void Picture(const std::string& path, const std::string& colour) const {
        Write(path + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect width="16" height="16" fill=")" +
                                 colour + R"("/></svg>)");
    }

private:
    std::filesystem::path root_;
    std::string before_;
};

}  // namespace KitTests
