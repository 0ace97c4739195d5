/*
 * Finds the content folder and shortens paths for messages. The override and the environment
 * variable are read afresh on each call, while the search upward from the executable runs at most
 * once per process, so a folder that appears later goes unnoticed.
 */
#include "engine/core/ContentRoot.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

std::string& Override() {
    static std::string folder;
    return folder;
}

std::string BesideExecutable() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    for (std::filesystem::path at = exe.parent_path(); !at.empty(); at = at.parent_path()) {
        std::filesystem::path candidate = at / "content";
        if (std::filesystem::is_directory(candidate / "Scenes", error)) return candidate.string();
        // The parent of the root path is the root itself, so without this test the loop would not
        // end.
        if (at == at.root_path()) break;
    }
    return {};
}

}  // namespace

std::string ContentRoot() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("DENTIST_CONTENT"); env && *env) return env;
    static const std::string beside = BesideExecutable();
    if (!beside.empty()) return beside;
    return "content";
}

void SetContentRoot(std::string folder) { Override() = std::move(folder); }

const std::string& ContentRootOverride() { return Override(); }

std::string DisplayPath(const std::string& path) {
    std::error_code error;
    std::filesystem::path p(path);
    if (!p.is_absolute()) return p.lexically_normal().string();
    std::filesystem::path cwd = std::filesystem::current_path(error);
    if (error) return path;
    std::filesystem::path relative = p.lexically_normal().lexically_relative(cwd);
    // From /work, "/work/content/a.json" becomes "content/a.json", while "/tmp/a.json" would start
    // with ".." and is returned as given.
    if (relative.empty() || *relative.begin() == "..") return path;
    return relative.string();
}

}  // namespace Engine
