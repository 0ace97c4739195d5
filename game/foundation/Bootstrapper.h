#pragma once
// Brings the game's persistent systems object into being before the first scene loads: the
// resource template "Systems", instantiated once as "[BOOT] Systems" and kept across scene
// loads. Registered as a start-up hook of the first phase; it does not ask the static-awake
// switch.
namespace Velmora {

class Bootstrapper {
public:
    static constexpr const char* kTemplatePath = "Systems";
    static constexpr const char* kObjectName = "[BOOT] Systems";
    static void Execute();
};

}  // namespace Velmora
