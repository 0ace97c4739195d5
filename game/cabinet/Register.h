#pragma once
namespace Engine {
class TypeRegistry;
}

namespace Velmora::DentistCabinet {

// The visit, the patient and its teeth, the cabinet, its task runner and the treatments.
void Register(Engine::TypeRegistry& registry);
// The bacteria, food, bad breath, saliva and braces treatments (called by Register).
void RegisterCareTasks(Engine::TypeRegistry& registry);

}  // namespace Velmora::DentistCabinet
