// The reader of authored JSON: scene and template documents, and every kind of field value
// read from whatever the text holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/EntityDocument.h"
#include "engine/core/TypeRegistry.h"
#include "fuzz/Quiet.h"

namespace {

template <class T>
void Read(const Engine::Json& json) {
    std::vector<Engine::DataError> errors;
    Engine::ReadContext context("fuzz.json", errors);
    T value{};
    Engine::ReadValue(json, value, context);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeepLogQuiet();
    static const bool registered = [] {
        Engine::RegisterCoreTypes(Engine::TypeRegistry::Get());
        return true;
    }();
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Engine::DataError> errors;
    for (auto kind : {Engine::DocumentKind::Scene, Engine::DocumentKind::Template})
        Engine::EntityDocument::Parse(text, "fuzz.scene.json", kind, errors);
    std::string why;
    if (auto json = Engine::ParseJsonText(text, why)) {
        Read<float>(*json);
        Read<int>(*json);
        Read<std::int64_t>(*json);
        Read<std::string>(*json);
        Read<Engine::Vector3>(*json);
        Read<Engine::Quaternion>(*json);
        Read<Engine::Color>(*json);
        Read<Engine::Rect>(*json);
        Read<Engine::AnimationCurve>(*json);
        Read<Engine::Gradient>(*json);
        Read<std::vector<std::optional<float>>>(*json);
        (void)json->dump();  // what a copy or a save does with it
    }
    return 0;
}
