// make-bundle: content bundles for the content server.
//
//   make-bundle build <folder> --name <bundle> --out <file>
//       Packs every file below <folder> (dot files skipped) into a bundle; assets are named
//       by file name without suffix and typed by suffix (docs/engine/bundles.md).
//   make-bundle manifest --name <bundle> --out <file> [--json <file>] <bundle file>...
//       Writes the manifest bundle: the asset "AssetBundleManifest" listing each given
//       bundle with its version hash, size and SHA-256.
//
// Exit status: 0 done, 1 failed (reason on stderr), 2 wrong usage.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/bundles/BundleBuilder.h"
#include "engine/bundles/BundleManifest.h"

namespace {

// Turns a command line into one Arguments record, which main fills and hands to Build or Manifest;
// what they return becomes the exit status. Both write their output through Engine::BundleBuilder
// and read bundle files back with its Describe, printing a version line for each bundle described.
// Engine calls report failure through a shared error string, which Failed prints, so the first
// error ends the run.
struct Arguments {
    std::string command;
    std::string name;
    std::string out;
    std::string json;
    std::vector<std::string> inputs;
};

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "make-bundle: %s\n"
                 "usage: make-bundle build <folder> --name <bundle> --out <file>\n"
                 "       make-bundle manifest --name <bundle> --out <file> [--json <file>] <bundle file>...\n",
                 problem);
    return 2;
}

int Failed(const std::string& what) {
    std::fprintf(stderr, "make-bundle: %s\n", what.c_str());
    return 1;
}

void PrintVersion(const Engine::BundleVersion& version, const std::string& path) {
    // A version without a size prints as 0 bytes; the cast matches %llu whatever the width of the
    // size type.
    std::printf("%s %s %llu bytes %s\n", version.name.c_str(), version.hash.c_str(),
                static_cast<unsigned long long>(version.size.value_or(0)), path.c_str());
}

int Build(const Arguments& args) {
    if (args.inputs.size() != 1) return Usage("build takes exactly one folder");
    Engine::BundleBuilder builder(args.name);
    std::string error;
    if (!builder.AddFolder(args.inputs[0], &error)) return Failed(error);
    if (!builder.WriteToFile(args.out, &error)) return Failed(error);
    // Describes the file just written, so a bundle that cannot be read back fails the command. The
    // file stays on disk in that case.
    auto version = Engine::BundleBuilder::Describe(args.out, &error);
    if (!version) return Failed("the written bundle does not load: " + error);
    PrintVersion(*version, args.out);
    return 0;
}

int Manifest(const Arguments& args) {
    if (args.inputs.empty()) return Usage("manifest needs at least one bundle file");
    Engine::BundleManifest manifest;
    std::string error;
    for (const auto& file : args.inputs) {
        auto version = Engine::BundleBuilder::Describe(file, &error);
        if (!version) return Failed(file + ": " + error);
        // Checked before Add so that the message can name the clash. Two different paths still
        // collide if their bundles carry the same name.
        if (manifest.Find(version->name)) return Failed(file + ": a second bundle named '" + version->name + "'");
        if (!manifest.Add(*version, &error)) return Failed(file + ": " + error);
        // Printed inside the loop, so a bad third file leaves two version lines on stdout although
        // no manifest is written.
        PrintVersion(*version, file);
    }
    std::string json = manifest.ToJson();
    Engine::BundleBuilder builder(args.name);
    // The || stops at the first failure: nothing is written unless the asset was added, and error
    // holds the reason from whichever call failed.
    if (!builder.AddAsset(std::string(Engine::BundleManifest::kAssetName),
                          std::string(Engine::BundleManifest::kAssetType), "AssetBundleManifest.json",
                          std::vector<std::uint8_t>(json.begin(), json.end()), &error) ||
        !builder.WriteToFile(args.out, &error)) {
        return Failed(error);
    }
    // The plain JSON copy comes after the bundle, so a failure here returns 1 with the manifest
    // bundle already written.
    if (!args.json.empty()) {
        std::ofstream out(args.json, std::ios::binary | std::ios::trunc);
        out << json;
        // Closing flushes buffered data and records a failure in the stream state, so the one test
        // below covers open, write and flush.
        out.close();
        if (!out) return Failed("cannot write " + args.json);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage("no command");
    Arguments args;
    args.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        // Captures i by reference and steps it past the value: with --name at index 2, i becomes 3
        // and the loop resumes at 4.
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) return false;
            target = argv[++i];
            return true;
        };
        if (arg == "--name") {
            if (!value(args.name)) return Usage("--name needs a value");
        } else if (arg == "--out") {
            if (!value(args.out)) return Usage("--out needs a value");
        } else if (arg == "--json") {
            if (!value(args.json)) return Usage("--json needs a value");
        } else if (arg.starts_with("--")) {
            return Usage(("unknown option " + arg).c_str());
        } else {
            args.inputs.push_back(arg);
        }
    }
    if (args.name.empty() || args.out.empty()) return Usage("--name and --out are required");
    if (args.command == "build") return Build(args);
    if (args.command == "manifest") return Manifest(args);
    return Usage(("unknown command " + args.command).c_str());
}
