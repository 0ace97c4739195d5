#pragma once
// The content checker's core: loads every scene, object template and asset record of a
// content folder through the same code the game uses, and returns each problem with its
// file and JSON path. The types of every library must be registered first.
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {

// Checks FOLDER/Scenes/build.json and every FOLDER/Scenes/*.scene.json, and every
// *.template.json and *.asset.json below FOLDER/Resources. Scenes and templates are also
// built (silently, never activated) to catch bad values and references; what is built is
// destroyed again. While it runs the content root points at the folder; afterwards the
// previous root is back and the resource cache is empty. Needs no running engine (it makes
// one when none exists).
std::vector<DataError> CheckContent(const std::string& folder);

}  // namespace Engine
