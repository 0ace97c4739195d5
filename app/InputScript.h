#pragma once
// Script commands that touch, type and look (see app/Script.h):
//
//   tap X Y                   a finger taps the screen point (pixels, origin bottom-left)
//   tap-on NAME               a finger taps the middle of the active entity named NAME
//   drag X1 Y1 X2 Y2 [FRAMES] a finger drags from one point to the other (default 10 frames)
//   drag-on FROM TO [FRAMES]  a finger drags from the middle of one named entity to another's
//   type TEXT                 TEXT is typed into the focused input field (SDL text input)
//   key NAME                  a key is pressed and released (Escape, Space, A, F1 ...)
//   screenshot PATH           the screen is saved as a PNG
#include <optional>
#include <string>

#include "engine/core/math/Vector2.h"

namespace App {

void RegisterInputScriptCommands();

// Where tap-on would put its finger for NAME (an active entity's name or path, or the text
// shown by an active label), in screen pixels with the origin bottom-left; nothing, with the
// reason in `failure`, when there is no such entity on screen.
std::optional<Engine::Vector2> ScriptTargetPoint(const std::string& name, std::string& failure);

}  // namespace App
