// check-content [CONTENT_DIR]: the content checker. Registers every library's types, checks
// the folder (content/ by default) and prints one line per problem.
#include <cstdio>
#include <string>

#include "app/Registration.h"
#include "engine/core/ContentChecker.h"
#include "engine/core/TypeRegistry.h"

// Checks one content folder and reports the result as text and exit status: 0 for no problems, 1
// for some, 2 for too many arguments.
int main(int argc, char** argv) {
    std::string folder = "content";
    // The argc == 2 test guards the reads of argv[1]. Requested help goes to stdout with status 0,
    // misuse to stderr with 2.
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fputs("usage: check-content [CONTENT_DIR]\n"
                   "Loads every scene, template and asset record of CONTENT_DIR (default: content)\n"
                   "and reports each problem with its file and JSON path. Exits 1 on any problem.\n",
                   argc > 2 ? stderr : stdout);
        return argc > 2 ? 2 : 0;
    }
    if (argc == 2) folder = argv[1];

    // Types go into the shared registry before the check runs.
    App::RegisterAllTypes(Engine::TypeRegistry::Get());
    const auto problems = Engine::CheckContent(folder);
    for (const auto& problem : problems) std::printf("%s\n", problem.ToString().c_str());
    if (!problems.empty()) {
        // The count goes to stderr, leaving only problem lines on stdout.
        std::fprintf(stderr, "check-content: %zu problem(s) in %s\n", problems.size(), folder.c_str());
        return 1;
    }
    std::printf("check-content: %s is fine\n", folder.c_str());
    return 0;
}
