#pragma once
// Random identifiers as text: the user id, node identities, anything that must not collide
// across devices. Drawn from the operating system's secure source, not from Engine::Random,
// so seeding the game's random engine for a repeatable run never makes two ids equal.
#include <string>
#include <string_view>

namespace Engine {

class Guid {
public:
    // A version-4 GUID: 32 lowercase hex digits in groups 8-4-4-4-12 joined by '-', with the
    // version digit 4 and the variant bits 10xx ("xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx").
    static std::string NewText();
    // Whether text has the 8-4-4-4-12 hex form (either case, any version), e.g. an id read
    // back from preferences or another program.
    static bool IsValid(std::string_view text);
};

}  // namespace Engine
