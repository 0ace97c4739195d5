#pragma once
namespace Engine {
class TypeRegistry;
}

namespace Velmora::DentistCabinet {

// The visit, the patient and its teeth, the cabinet, its task runner and the treatments.
void Register(Engine::TypeRegistry& registry);

}  // namespace Velmora::DentistCabinet
