#pragma once
// Base of the framework's services: components on the service container, one current
// instance per service type, created the first time something asks for it.
//
//   class NextFrameCall : public Vorn::AgentObject<NextFrameCall> { ... };
//   NextFrameCall::CheckAgent();              // creates it on the container when missing
//   if (auto* agent = NextFrameCall::Instance()) ...
//
// The first instance of a type to be created is the agent; any later one (added by code, by
// a template or placed in a scene) removes its component at once and its entity stays.
// A service's own creation and destruction steps go in OnAgentAwake / OnAgentDestroy, which
// run only for the instance that became the agent. Main thread only.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/core/ServiceContainer.h"

namespace Vorn {

template <class T>
class AgentObject : public Engine::Behaviour {
public:
    // The current agent, or null.
    static T* Instance() { return agent.Get(); }
    // Adds a T to the container when there is no agent.
    static void CheckAgent() {
        if (!agent) ServiceContainer::AddComponent<T>();
    }
    // Without an agent, instantiates the service's template from the resources into the
    // container; true when an agent exists afterwards. A missing template logs
    // "<type>: Prefab not found to path <path>"; a template without the service logs a warning too.
    static bool CheckAgent(std::string_view resourcePath) { return CheckTemplate(resourcePath, false, false); }
    // The same into the service canvas (first child with `add_beginning`).
    static bool CheckUIAgent(std::string_view resourcePath, bool add_beginning = false) {
        return CheckTemplate(resourcePath, true, add_beginning);
    }
    // Engine::Destroy, refusing the container itself (see ServiceContainer::Destroy).
    static void Destroy(Engine::Object* object, float delaySeconds = 0.0f) {
        ServiceContainer::Destroy(object, delaySeconds);
    }

protected:
    virtual void OnAgentAwake() {}
    virtual void OnAgentDestroy() {}

private:
    void Awake() final {
        if (agent) {
            Engine::DestroyImmediate(this);
            return;
        }
        agent = static_cast<T*>(this);
        OnAgentAwake();
    }
    void OnDestroy() final {
        if (agent.Get() != this) return;
        agent.Reset();
        OnAgentDestroy();
    }

    static bool CheckTemplate(std::string_view path, bool ui, bool add_beginning) {
        if (agent) return true;
        if (!ServiceContainer::InstantiateAgentTemplate(path, ui, add_beginning, typeid(T))) return false;
        if (!agent) ServiceContainer::ReportTemplateWithoutAgent(path, typeid(T));
        return agent != nullptr;
    }

    static inline Engine::Ref<T> agent;
};

// The same one-instance rule for helpers a scene wants on the container.
template <class T>
class SceneHelper : public Engine::Behaviour {
public:
    static T* Instance() { return sceneHelp.Get(); }
    static void CheckAgent() {
        if (!sceneHelp) ServiceContainer::AddComponent<T>();
    }
    static void Destroy(Engine::Object* object, float delaySeconds = 0.0f) {
        ServiceContainer::Destroy(object, delaySeconds);
    }

protected:
    virtual void OnHelperAwake() {}

private:
    void Awake() final {
        if (sceneHelp) {
            Engine::DestroyImmediate(this);
            return;
        }
        sceneHelp = static_cast<T*>(this);
        OnHelperAwake();
    }

    static inline Engine::Ref<T> sceneHelp;
};

}  // namespace Vorn
