#pragma once
// Sections other parts of the game add to the developer menu, registered at start-up in
// their library's Register function (the menu reads the type registry's developer-menu
// table):
//
//   Vorn::Utility::HiddenMenuExtensions::AddUtility(registry, "Vorn.VornSettings", "AddUnlockProgressToHiddenMenu",
//                                                   0, [](Engine::RectTransform& row) { ... });
//
// Kinds, and what a section gets:
//   BuildInfo  the information text: append lines to it
//   Utility    one row of the control lines: add one button or toggle to it
//   GUILine    the vertical list of control lines: add one line (counted 70 high)
//   GUIBlock   the scroll content and the height used so far: add a block below that
//              height and return the new height
//   OnClosed   nothing: runs when the menu closes
// Within a kind, higher priorities run first. A section that throws is reported with its kind,
// class and operation, and the menu still opens.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class RectTransform;
class TypeRegistry;
}  // namespace Engine

namespace Vorn::Utility {

enum class HiddenMenuExtension : int32_t { BuildInfo = 0, Utility = 1, GUILine = 2, GUIBlock = 3, OnClosed = 4 };

// What marks an operation as a section: its kind and priority.
struct HiddenMenuExtensionAttribute {
    HiddenMenuExtension type = HiddenMenuExtension::Utility;
    int priority = 0;
};

class HiddenMenuExtensions {
public:
    // `declaringClass` is the full name ("Vorn.VornSettings"); the entry is named
    // declaringClass + "." + operation, and a second entry of that name replaces the first.
    static void AddBuildInfo(Engine::TypeRegistry& registry, std::string_view declaringClass, std::string_view operation,
                             int priority, std::function<void(std::string& text)> section);
    static void AddUtility(Engine::TypeRegistry& registry, std::string_view declaringClass, std::string_view operation,
                           int priority, std::function<void(Engine::RectTransform& row)> section);
    static void AddGUILine(Engine::TypeRegistry& registry, std::string_view declaringClass, std::string_view operation,
                           int priority, std::function<void(Engine::RectTransform& list)> section);
    static void AddGUIBlock(Engine::TypeRegistry& registry, std::string_view declaringClass, std::string_view operation,
                            int priority, std::function<float(Engine::RectTransform& content, float height)> section);
    static void AddOnClosed(Engine::TypeRegistry& registry, std::string_view declaringClass, std::string_view operation,
                            int priority, std::function<void()> section);

    static std::string_view KindName(HiddenMenuExtension kind);
};

}  // namespace Vorn::Utility
