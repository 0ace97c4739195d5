/*
 * Wraps sections of differing signatures into the one callback shape the type registry stores.
 * Each Add function captures its section in a lambda that takes the part it needs out of the
 * DeveloperMenuContext, and Put files it under its kind and priority. Nothing runs at
 * registration; the menu window calls the stored lambdas later.
 */
#include "framework/core/HiddenMenuExtension.h"

#include <stdexcept>

#include "engine/core/TypeRegistry.h"

namespace Vorn::Utility {

namespace {
void Put(Engine::TypeRegistry& registry, HiddenMenuExtension kind, std::string_view declaringClass,
         std::string_view operation, int priority, std::function<void(Engine::DeveloperMenuContext&)> run) {
    // The kind is stored as a plain int; the menu window checks its range and casts it back when
    // it collects the sections.
    registry.DeveloperMenuExtension(
        {std::string(declaringClass) + "." + std::string(operation), static_cast<int>(kind), priority, std::move(run)});
}

// A section called without what its kind needs is a fault of the menu, not of the section.
template <class T>
T& Need(T* part, const char* what) {
    // The throw ends up in HiddenWindow::Run, which logs it under the section's name and carries
    // on with the next one.
    if (!part) throw std::invalid_argument(std::string("the menu gave no ") + what);
    return *part;
}
}  // namespace

void HiddenMenuExtensions::AddBuildInfo(Engine::TypeRegistry& registry, std::string_view declaringClass,
                                        std::string_view operation, int priority,
                                        std::function<void(std::string&)> section) {
    Put(registry, HiddenMenuExtension::BuildInfo, declaringClass, operation, priority,
        [section](Engine::DeveloperMenuContext& c) { section(Need(c.text, "text")); });
}

void HiddenMenuExtensions::AddUtility(Engine::TypeRegistry& registry, std::string_view declaringClass,
                                      std::string_view operation, int priority,
                                      std::function<void(Engine::RectTransform&)> section) {
    // Utility and GUILine sections both receive context.parent; the window sets it to a single row
    // for the former and to the whole list for the latter.
    Put(registry, HiddenMenuExtension::Utility, declaringClass, operation, priority,
        [section](Engine::DeveloperMenuContext& c) { section(Need(c.parent, "row")); });
}

void HiddenMenuExtensions::AddGUILine(Engine::TypeRegistry& registry, std::string_view declaringClass,
                                      std::string_view operation, int priority,
                                      std::function<void(Engine::RectTransform&)> section) {
    Put(registry, HiddenMenuExtension::GUILine, declaringClass, operation, priority,
        [section](Engine::DeveloperMenuContext& c) { section(Need(c.parent, "list")); });
}

void HiddenMenuExtensions::AddGUIBlock(Engine::TypeRegistry& registry, std::string_view declaringClass,
                                       std::string_view operation, int priority,
                                       std::function<float(Engine::RectTransform&, float)> section) {
    // The height goes in and comes out through the context: a section given 400 that adds a block
    // 150 high returns 550, which the next block then starts from.
    Put(registry, HiddenMenuExtension::GUIBlock, declaringClass, operation, priority,
        [section](Engine::DeveloperMenuContext& c) { c.height = section(Need(c.parent, "content"), c.height); });
}

void HiddenMenuExtensions::AddOnClosed(Engine::TypeRegistry& registry, std::string_view declaringClass,
                                       std::string_view operation, int priority, std::function<void()> section) {
    // Closing sections take nothing from the context, so nothing is checked here.
    Put(registry, HiddenMenuExtension::OnClosed, declaringClass, operation, priority,
        [section](Engine::DeveloperMenuContext&) { section(); });
}

std::string_view HiddenMenuExtensions::KindName(HiddenMenuExtension kind) {
    switch (kind) {
        case HiddenMenuExtension::BuildInfo: return "BuildInfo";
        case HiddenMenuExtension::Utility: return "Utility";
        case HiddenMenuExtension::GUILine: return "GUILine";
        case HiddenMenuExtension::GUIBlock: return "GUIBlock";
        case HiddenMenuExtension::OnClosed: return "OnClosed";
    }
    // Reached for a value cast from an int outside the enum.
    return "Unknown";
}

}  // namespace Vorn::Utility
