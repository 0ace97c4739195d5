// Script commands of the instrument kit:
//   expect-instrument-skin ITEM SPRITE [S]
//                     within S seconds (default 10) the active entity ITEM (the instrument a
//                     finger drags, by the name drag-on finds it) shows the sprite loaded from
//                     Resources/SPRITE, so a run can tell that the skin chosen in the suitcase
//                     is the instrument the cabinet plays with
#include <string>

#include "app/GameScript.h"
#include "app/Script.h"
#include "engine/core/Entity.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace App {
namespace {

// The resource path of what ITEM shows, or why it shows nothing.
std::string ShownSprite(const std::string& item) {
    Engine::Entity* entity = Engine::Entity::Find(item);
    if (!entity || !entity->IsActiveInHierarchy()) return "no active entity '" + item + "'";
    auto* renderer = entity->GetComponent<Engine::SpriteRenderer>();
    if (!renderer) return "'" + item + "' has no sprite renderer";
    const auto sprite = renderer->GetSprite();
    if (!sprite) return "'" + item + "' shows no sprite";
    const std::string path = Engine::Resources::PathOf(*sprite);
    return path.empty() ? sprite->GetName() : path;
}

bool ExpectInstrumentSkin(ScriptStep& step) {
    const std::string shown = ShownSprite(step.line.args[0]);
    if (shown == step.line.args[1]) return true;
    const double within = step.line.args.size() > 2 ? std::stod(step.line.args[2]) : 10.0;
    if (step.elapsed >= within) step.failure = "expected " + step.line.args[0] + " to show '" + step.line.args[1] + "': " + shown;
    return false;
}

}  // namespace

void RegisterKitScriptCommands() {
    ScriptCommands::Register("expect-instrument-skin", ExpectInstrumentSkin, [](const ScriptLine& line) -> std::string {
        if (line.args.size() < 2 || line.args.size() > 3) return "expect-instrument-skin takes an item, a sprite and an optional time";
        if (line.args.size() == 3 && !ParseScriptNumber(line.args[2]))
            return "expect-instrument-skin: '" + line.args[2] + "' is not a number";
        return {};
    });
}

}  // namespace App
