/*
 * Gives each object an id and a life token, and routes destruction: through the running Runtime
 * when there is one, otherwise at once, as no frame end would come to carry it out.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object(std::string name)
    : name_(std::move(name)), id_(nextInstanceId.fetch_add(1)), token_(std::make_shared<detail::LifeToken>()) {}

// Refs share the token and keep it after this, so they read as none.
Object::~Object() { token_->alive = false; }

void Destroy(Object* object, float delaySeconds) {
    if (!IsAlive(object)) return;
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        runtime->ScheduleDestroy(object, delaySeconds);
    } else {
        DestroyImmediate(object);
    }
}

void DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    object->DestroyNow();
}

}  // namespace Engine
