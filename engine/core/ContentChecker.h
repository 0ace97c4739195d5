#pragma once
// The content checker's core: loads every scene, object template and asset record of a
// content folder through the same code the game uses, and returns each problem with its
// file and JSON path. The types of every library must be registered first.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {

class Entity;

// A check of what a scene or template builds, for rules a library's authored numbers must
// keep (a node graph that must not loop, an axis a size has not). It sees the built roots,
// asleep, and adds its problems for `file`. Libraries add theirs in their Register function;
// one name is kept once.
using BuiltContentCheck =
    std::function<void(const std::string& file, const std::vector<Entity*>& roots, std::vector<DataError>& problems)>;
void AddBuiltContentCheck(const std::string& name, BuiltContentCheck check);

// Checks FOLDER/Scenes/build.json and every FOLDER/Scenes/*.scene.json, and every
// *.template.json and *.asset.json below FOLDER/Resources. Scenes and templates are also
// built (silently, never activated) to catch bad values and references; what is built is
// destroyed again. While it runs the content root points at the folder; afterwards the
// previous root is back and the resource cache is empty. Needs no running engine (it makes
// one when none exists).
std::vector<DataError> CheckContent(const std::string& folder);

}  // namespace Engine
