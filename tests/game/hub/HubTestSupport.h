/*
 * Gives the hub suites three inline helpers that replace the running game's start-up and data
 * files. A fixture first fills the process-wide type registry, then parses its JSON templates,
 * whose components are named by string, and makes visits as plain objects. The fixtures keep that
 * order by declaring the registration member above the template member, because members initialise
 * in declaration order.
 */
#pragma once
// What the hub tests share: the game's types registered once, templates written inline, and
// visits made in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimRegistration.h"
#include "engine/core/EntityDocument.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "framework/core/Register.h"
#include "game/cabinet/DentistTask.h"
#include "game/cabinet/Register.h"
#include "game/foundation/Register.h"
#include "game/hub/RegisterReception.h"
#include "game/scripting/Register.h"

namespace HubTests {

inline void RegisterTypesOnce() {
    // The lambda runs on the first call and later calls skip it, so each fixture instance can call
    // this without registering a type twice. As the function is inline, test files linked into one
    // program share this static.
    static const bool registered = [] {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Get();
        Engine::RegisterCoreTypes(registry);
        Engine::RegisterRenderTypes(registry);
        Engine::RegisterUiTypes(registry);
        Engine::RegisterAnimTypes(registry);
        Engine::RegisterPhysicsTypes(registry);
        Vorn::Register(registry);
        Velmora::Register(registry);
        Doable::Register(registry);
        Velmora::DentistCabinet::Register(registry);
        Velmora::Reception::RegisterReceptionTypes(registry);
        return true;
    }();
    (void)registered;
}

inline std::shared_ptr<Engine::EntityTemplate> Template(const std::string& json) {
    std::vector<Engine::DataError> errors;
    auto document = Engine::EntityDocument::Parse(json, "test/Hub.template.json", Engine::DocumentKind::Template, errors);
    // A parse error is reported with its first message, but the function carries on: a fatal
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().message);
    return std::make_shared<Engine::EntityTemplate>(document);
}

// The task list is empty and the visit belongs to the first day unless the caller says otherwise.
// The caller holds the returned pointer for as long as a controller refers to the visit.
inline std::shared_ptr<Velmora::DentistTask> Visit(const std::string& name, std::vector<Velmora::DentistTaskData> tasks = {},
                                                   bool secondDay = false) {
    auto visit = std::make_shared<Velmora::DentistTask>(name);
    visit->m_tasks = std::move(tasks);
    visit->m_isSecondDayTask = secondDay;
    return visit;
}

}  // namespace HubTests
