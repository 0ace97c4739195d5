#pragma once
// Where the game's authored content lives (the folder holding Scenes/ and Resources/).
#include <string>

namespace Engine {

// The content folder, first of: the folder SetContentRoot gave; the DENTIST_CONTENT
// environment variable; a "content" folder (with a Scenes folder) beside the executable or
// in any folder above it; "content" in the working directory.
std::string ContentRoot();
// Overrides the search (tests, tools); empty returns to it.
void SetContentRoot(std::string folder);
// The folder SetContentRoot gave, or empty.
const std::string& ContentRootOverride();

// A path as shown in messages: relative to the working directory when inside it.
std::string DisplayPath(const std::string& path);

}  // namespace Engine
