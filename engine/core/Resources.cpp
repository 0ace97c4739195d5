/*
 * Loads assets by a path without extension from one root folder and caches what loaded by its
 * file. A load first brings the cache in line with the root, checks the path, then tries the
 * existing files for it in a fixed order until one gives an object the caller accepts. Reading,
 * parsing, naming and caching happen in ResourceFiles::LoadCandidate, which answers from the cache
 * when it can. Asynchronous requests wait in a list that a frame hook works through with the same
 * load. The shared state has no lock of its own.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ContentRoot.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

enum class FileKind { Record, Template, Loaded, Text };

struct LoaderEntry {
    std::string extension;  // lower case, with the dot
    std::string typeName;
    Resources::Loader load;
};

struct Candidate {
    std::string relative;  // below the root, with extension
    FileKind kind;
    // Points into State::loaders, so a candidate list must not be used after RegisterLoader has
    // added an entry, which may move the vector's storage. Null for the other kinds.
    const LoaderEntry* loader = nullptr;
};

// byFile owns the objects; pathOf and fileOf are keyed by bare addresses. The three are filled and
// emptied together by Remember and Forget, since an address left behind could later match a new
// object.
struct State {
    std::string rootOverride;
    std::string cacheRoot;  // the root the cache was filled from
    bool cacheRootSet = false;
    // Keyed by the path below the root with its extension, so 'a.txt' and 'a.csv' are two entries
    // though both answer to 'a'.
    std::unordered_map<std::string, std::shared_ptr<Object>> byFile;
    std::unordered_map<const Object*, std::string> pathOf;
    std::unordered_map<const Object*, std::string> fileOf;
    std::vector<LoaderEntry> loaders;
    std::vector<std::string> loadingTemplates;

    // Asynchronous requests and the frame hook that completes them.
    std::vector<std::shared_ptr<ResourceRequest>> pending;
    // Expires when the hook is dropped with its runtime. The address in hookRuntime can't tell
    // that alone, as a new runtime may be created where the old one was.
    std::weak_ptr<int> hookAlive;
    Runtime* hookRuntime = nullptr;
};

State& S() {
    static State state;
    return state;
}

const char* const kTextExtensions[] = {".txt", ".json", ".xml", ".csv", ".bytes"};
const char* const kRecordExtension = ".asset.json";
const char* const kTemplateExtension = ".template.json";

std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Checks the spelling only, not whether a file exists. Just a whole segment of '..' is refused:
// 'a/../b' fails, while 'a..b' passes. The reason is set only on failure.
bool ValidPath(std::string_view path, std::string& why) {
    if (path.empty()) {
        why = "an empty resource path";
        return false;
    }
    if (path.front() == '/' || path.find('\\') != std::string_view::npos) {
        why = "resource path '" + std::string(path) + "' must be relative, with '/' between folders";
        return false;
    }
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view segment = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (segment == "..") {
            why = "resource path '" + std::string(path) + "' leaves the resources folder";
            return false;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// A different root means different files: what was cached from the old one goes.
void SyncRoot() {
    // Root() is asked anew for each load, so a change of the content root is noticed as well as a
    // call of SetRoot. The unload is needed because cached keys are relative: 'ui/a.txt' of the
    // old root would otherwise answer for the new one.
    State& s = S();
    std::string root = Resources::Root();
    if (s.cacheRootSet && root == s.cacheRoot) return;
    if (s.cacheRootSet) Resources::UnloadAll();
    s.cacheRoot = root;
    s.cacheRootSet = true;
}

// Looks below cacheRoot, so SyncRoot has to run first. The error_code form counts a file that
// can't be examined as absent instead of throwing.
bool Exists(const std::string& relative) {
    std::error_code error;
    return fs::is_regular_file(fs::path(S().cacheRoot) / relative, error);
}

// The files below the root a folder listing found (relative, as listed); a load over a listed
// folder asks it instead of the file system for each candidate extension.
using Listing = std::unordered_set<std::string>;

// The order of the adds is the order of preference: record, template, loaders as registered, then
// text. A file already cached counts even if it is no longer on disk or in the listing.
std::vector<Candidate> CandidatesOf(std::string_view path, const Listing* listed = nullptr) {
    std::vector<Candidate> out;
    const std::string base(path);
    auto add = [&](std::string relative, FileKind kind, const LoaderEntry* loader) {
        const bool found = listed ? listed->count(relative) > 0 : Exists(relative);
        if (S().byFile.count(relative) || found) out.push_back({std::move(relative), kind, loader});
    };
    add(base + kRecordExtension, FileKind::Record, nullptr);
    add(base + kTemplateExtension, FileKind::Template, nullptr);
    for (const auto& loader : S().loaders) add(base + loader.extension, FileKind::Loaded, &loader);
    for (const char* ext : kTextExtensions) add(base + ext, FileKind::Text, nullptr);
    return out;
}

// Whether a file of this kind can hold the wanted type, as far as the registry can tell
// without loading it.
bool MightProduce(const Candidate& candidate, std::type_index wanted) {
    if (wanted == std::type_index(typeid(Object))) return true;
    const TypeRegistry& registry = TypeRegistry::Get();
    const TypeInfo* want = registry.Find(wanted);
    if (!want) return true;
    std::string produced;
    switch (candidate.kind) {
        case FileKind::Record: return true;  // the record's type is inside the file
        case FileKind::Template: produced = "EntityTemplate"; break;
        case FileKind::Loaded: produced = candidate.loader->typeName; break;
        case FileKind::Text: produced = "TextAsset"; break;
    }
    const TypeInfo* made = registry.Find(produced);
    // False spares opening the file: with both types registered and unrelated, asking for an
    // EntityTemplate skips 'a.txt'. A type the registry doesn't know counts as possible, and the
    // caller's accepts test on the loaded object decides.
    return !made || registry.IsA(*made, want->name);
}

void Remember(const std::string& relative, const std::string& resourcePath, std::shared_ptr<Object> object) {
    State& s = S();
    s.pathOf[object.get()] = resourcePath;
    s.fileOf[object.get()] = relative;
    s.byFile[relative] = std::move(object);
}

// The caller must hold its own shared_ptr: erasing the byFile entry gives up the cache's
// reference, which may be the last one. An object that isn't cached changes nothing.
void Forget(const Object& object) {
    State& s = S();
    auto file = s.fileOf.find(&object);
    if (file != s.fileOf.end()) {
        s.byFile.erase(file->second);
        s.fileOf.erase(file);
    }
    s.pathOf.erase(&object);
}

// Straight into a string of the file's size; through a stream buffer when the size cannot be
// told (not a regular file).
bool ReadFile(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size >= 0 && in.seekg(0)) {
        std::string text(static_cast<std::size_t>(size), '\0');
        // An empty file skips the read and yields an empty string. Fewer bytes than announced
        // count as a failure, with out left untouched.
        if (size > 0 && !in.read(text.data(), size)) return false;
        out = std::move(text);
        return true;
    }
    // A failed seek leaves the fail bit set, and another seekg would do nothing until it is
    // cleared.
    in.clear();
    in.seekg(0);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(buffer).str();
    return true;
}

// A throwing hook is logged and goes no further: the asset stays loaded and cached.
void CallLoadedHook(Asset& asset) {
    try {
        asset.OnAssetLoaded();
    } catch (...) {
        LogCurrentException("OnAssetLoaded of '" + asset.GetPath() + "'");
    }
}

}  // namespace

// The file side of Resources, a friend of it.
class ResourceFiles {
public:
    // An asset record: {"type": "ProjectSettings", "fields": {...}}.
    static std::shared_ptr<Object> LoadRecord(const std::string& text, const std::string& display, const std::string& relative,
                                        const std::string& resourcePath, std::vector<DataError>& errors) {
        // The list belongs to the caller and may hold errors already, so success is judged by
        // growth: 2 before and 2 after keeps the record, 3 after discards it.
        const size_t before = errors.size();
        auto json = ParseJson(text, display, errors);
        if (!json) return nullptr;
        ReadContext context(display, errors);
        if (!json->is_object()) {
            context.Error("expected an object {\"type\": .., \"fields\": {..}}, got " + std::string(JsonTypeName(*json)));
            return nullptr;
        }
        // Reading goes on after an error here, so one load can report several problems; the count
        // at the end rejects the record.
        for (auto it = json->begin(); it != json->end(); ++it) {
            if (it.key() == "type" || it.key() == "fields") continue;
            auto scope = context.At(it.key());
            context.Error("unknown field '" + it.key() + "'");
        }
        const TypeRegistry& registry = TypeRegistry::Get();
        const TypeInfo* type = nullptr;
        auto typeIt = json->find("type");
        if (typeIt == json->end()) {
            context.Error("an asset record needs a \"type\"");
        } else {
            auto scope = context.At("type");
            std::string name;
            if (detail::ReadString(*typeIt, name, context)) {
                type = registry.Find(name);
                if (!type) context.Error("unknown type '" + name + "'");
                else if (type->kind != TypeKind::Asset || !type->createAsset) {
                    context.Error("'" + name + "' is not an asset record type");
                    type = nullptr;
                }
            }
        }
        const Json* fields = nullptr;
        if (auto it = json->find("fields"); it != json->end()) {
            auto scope = context.At("fields");
            if (!it->is_object()) context.Error("expected an object of fields, got " + std::string(JsonTypeName(*it)));
            else fields = &*it;
        }
        // Tested only after the fields entry was looked at, so a bad type and malformed fields
        // show up in the same load.
        if (!type) return nullptr;
        std::shared_ptr<Asset> asset = type->createAsset();
        // Defaults go in first, so a field the record leaves out keeps its registered default.
        for (const FieldInfo* field : registry.Fields(*type))
            if (field->applyDefault) field->applyDefault(static_cast<Object*>(asset.get()));
        Resources::Adopt(*asset, resourcePath);
        // Cached before its fields are read, so records that refer to each other resolve.
        Remember(relative, resourcePath, asset);
        if (fields) {
            auto fieldsScope = context.At("fields");
            // A separate pass for unknown names, since the loop below goes by the type's fields
            // and wouldn't meet them. That loop applies fields in registry order, whatever their
            // order in the file.
            for (auto it = fields->begin(); it != fields->end(); ++it) {
                if (registry.FindField(*type, it.key())) continue;
                auto scope = context.At(it.key());
                context.Error("unknown field '" + it.key() + "' on '" + type->name + "'");
            }
            for (const FieldInfo* field : registry.Fields(*type)) {
                auto it = fields->find(field->name);
                if (it == fields->end()) continue;
                auto scope = context.At(it.key());
                ApplyField(*field, static_cast<Object*>(asset.get()), *it, context);
            }
        }
        if (errors.size() != before) {
            // The record was cached while its fields were read, so others may already hold it. It
            // leaves the cache, which makes the next load read the file again, and Discard marks
            // it unloaded for those who kept it.
            Forget(*asset);
            Resources::Discard(*asset);
            return nullptr;
        }
        // Runs last, so the hook sees all the fields, and a rejected record gets no such call.
        CallLoadedHook(*asset);
        return asset;
    }

    static std::shared_ptr<Object> LoadCandidate(const Candidate& candidate, const std::string& resourcePath, std::string& why,
                                      std::vector<DataError>& errors) {
    State& s = S();
    // Also finds a record whose fields are still being read. That ends a cycle of references, but
    // the object handed out is then only partly filled.
    if (auto cached = s.byFile.find(candidate.relative); cached != s.byFile.end()) return cached->second;
    const std::string full = (fs::path(s.cacheRoot) / candidate.relative).string();
    // Named in messages only; parsers of records and templates need it up front.
    const bool parsed = candidate.kind == FileKind::Record || candidate.kind == FileKind::Template;
    const std::string display = parsed ? DisplayPath(full) : std::string();
    auto shown = [&] { return parsed ? display : DisplayPath(full); };
    std::string text;
    if (!ReadFile(full, text)) {
        why = "cannot read '" + shown() + "'";
        return nullptr;
    }
    std::shared_ptr<Object> object;
    switch (candidate.kind) {
        case FileKind::Record:
            object = LoadRecord(text, display, candidate.relative, resourcePath, errors);
            if (!object) why = "'" + display + "' has errors";
            return object;
        case FileKind::Template: {
            // A template that contains itself, however deep, would never finish.
            auto& loading = s.loadingTemplates;
            // If A contains B and B contains A, the list holds A and B when A is asked for again,
            // and the load stops here. The cache can't catch this, as a template enters it only
            // after parsing.
            if (std::find(loading.begin(), loading.end(), resourcePath) != loading.end()) {
                why = "template '" + resourcePath + "' contains an instance of itself";
                return nullptr;
            }
            loading.push_back(resourcePath);
            auto document = EntityDocument::Parse(text, display, DocumentKind::Template, errors);
            std::erase(loading, resourcePath);
            if (!document) {
                why = "'" + display + "' has errors";
                return nullptr;
            }
            auto asset = std::make_shared<EntityTemplate>(std::move(document));
            object = asset;
            break;
        }
        case FileKind::Loaded: {
            // The bytes are a view of text, which lives only until this call returns; a loader has
            // to copy what it keeps.
            auto bytes = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
            try {
                object = candidate.loader->load(full, bytes);
            } catch (...) {
                LogCurrentException("Resources: loading '" + shown() + "'");
            }
            if (!object) {
                why = "'" + shown() + "' could not be loaded as " + candidate.loader->typeName;
                return nullptr;
            }
            break;
        }
        case FileKind::Text: object = std::make_shared<TextAsset>(LastSegment(resourcePath), std::move(text)); break;
    }
    // Covers objects that aren't assets too; a name set by the loader is kept. The path
    // 'ui/icons/star' gives the name 'star'.
    if (object->GetName().empty()) object->SetName(LastSegment(resourcePath));
    auto* asset = dynamic_cast<Asset*>(object.get());
    if (asset) Resources::Adopt(*asset, resourcePath);
    // Cached before the hook, so a load of the same path from inside OnAssetLoaded gets this
    // object instead of reading the file again.
    Remember(candidate.relative, resourcePath, object);
    if (asset) CallLoadedHook(*asset);
    return object;
}

    static void Pump() {
        State& s = S();
        // Taken out as a whole, because a load run by Step may start new requests, which append to
        // s.pending and would upset the loop. Those get their first step in a later pump.
        auto pending = std::move(s.pending);
        s.pending.clear();
        for (auto& request : pending)
            if (!Resources::Step(*request)) s.pending.push_back(request);
    }
};

namespace {

std::string LabelOf(std::type_index type) {
    if (type == std::type_index(typeid(Object))) return "object";
    if (const TypeInfo* info = TypeRegistry::Get().Find(type)) return info->name;
    return "object of the asked type";
}

}  // namespace

// ---------------------------------------------------------------------------------------

void Resources::SetRoot(std::string folder) {
    // An empty folder goes back to the default root. If the root changes, cached assets of the
    // previous one are unloaded right here, not at the next load.
    S().rootOverride = std::move(folder);
    SyncRoot();
}

std::string Resources::Root() {
    if (!S().rootOverride.empty()) return S().rootOverride;
    return (fs::path(ContentRoot()) / "Resources").string();
}

namespace {

// The first of the candidates that loads as what was asked for; `why` says why none did.
std::shared_ptr<Object> LoadFrom(std::vector<Candidate> candidates, std::string_view path, Resources::Accepts accepts,
                                 std::type_index wanted, std::string& why, std::vector<DataError>& errors) {
    if (candidates.empty()) {
        why = "no asset at '" + std::string(path) + "' (in " + DisplayPath(S().cacheRoot) + ")";
        return nullptr;
    }
    bool mismatch = false;
    std::string failure;
    for (const auto& candidate : candidates) {
        if (!MightProduce(candidate, wanted)) {
            mismatch = true;
            continue;
        }
        std::string reason;
        auto object = ResourceFiles::LoadCandidate(candidate, std::string(path), reason, errors);
        // The accepts test sees the real object, where MightProduce could only guess from the file
        // kind. An object it turns down stays in the cache.
        if (object && accepts(object.get())) return object;
        if (object) mismatch = true;
        else if (failure.empty()) failure = reason;
    }
    // The first load failure outranks a type mismatch: when 'a.asset.json' is broken and 'a.txt'
    // is merely of another type, the message names the broken record.
    if (!failure.empty()) why = failure;
    else if (mismatch) why = "the asset at '" + std::string(path) + "' is not a " + LabelOf(wanted);
    else why = "no asset at '" + std::string(path) + "'";
    return nullptr;
}

}  // namespace

std::shared_ptr<Object> Resources::LoadMatching(std::string_view path, Accepts accepts, std::type_index wanted,
                                                std::string& why, std::vector<DataError>& errors) {
    SyncRoot();
    if (!ValidPath(path, why)) return nullptr;
    return LoadFrom(CandidatesOf(path), path, accepts, wanted, why, errors);
}

std::shared_ptr<Object> Resources::LoadLogged(std::string_view path, Accepts accepts, std::type_index wanted) {
    std::vector<DataError> errors;
    std::string why;
    auto object = LoadMatching(path, accepts, wanted, why, errors);
    // Logged even if an object came back, since an earlier candidate may have failed before a
    // later one loaded.
    LogDataErrors("Resources", errors);
    if (!object) {
        if (errors.empty()) Log::Warning("Resources: " + why);
        else Log::Error("Resources: " + why);
    }
    return object;
}

std::shared_ptr<Object> Resources::Load(std::string_view path) {
    return LoadLogged(path, [](const Object*) { return true; }, std::type_index(typeid(Object)));
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) { return Load<TextAsset>(path); }

// Looks at the template file alone, so other files of the same path play no part. A failure isn't
// logged here: the reason and the errors go to the caller, which can add them to its own report.
std::shared_ptr<EntityTemplate> Resources::LoadTemplate(std::string_view path, std::string& why,
                                                        std::vector<DataError>& errors) {
    SyncRoot();
    if (!ValidPath(path, why)) return nullptr;
    State& s = S();
    const std::string key(path);
    const std::string relative = key + kTemplateExtension;
    if (auto cached = s.byFile.find(relative); cached != s.byFile.end())
        return std::dynamic_pointer_cast<EntityTemplate>(cached->second);
    if (!Exists(relative)) {
        why = "no template at '" + key + "' (in " + DisplayPath(s.cacheRoot) + ")";
        return nullptr;
    }
    auto object = ResourceFiles::LoadCandidate(Candidate{relative, FileKind::Template, nullptr}, key, why, errors);
    return std::dynamic_pointer_cast<EntityTemplate>(object);
}

std::shared_ptr<EntityTemplate> Resources::LoadTemplate(std::string_view path) {
    std::vector<DataError> errors;
    std::string why;
    auto loaded = LoadTemplate(path, why, errors);
    LogDataErrors("Resources", errors);
    if (!loaded) {
        if (errors.empty()) Log::Warning("Resources: " + why);
        else Log::Error("Resources: " + why);
    }
    return loaded;
}

std::vector<std::shared_ptr<Object>> Resources::LoadAllMatching(std::string_view folder, Accepts accepts,
                                                                std::type_index wanted) {
    SyncRoot();
    std::vector<std::shared_ptr<Object>> out;
    std::string why;
    // An empty folder means the whole root and skips the check, which refuses empty paths.
    if (!folder.empty() && !ValidPath(folder, why)) {
        Log::Warning("Resources: " + why);
        return out;
    }
    const fs::path root(S().cacheRoot);
    const fs::path dir = root / std::string(folder);
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        Log::Warning("Resources: no folder '" + std::string(folder) + "' in " + DisplayPath(S().cacheRoot));
        return out;
    }
    std::vector<std::string> suffixes = {kRecordExtension, kTemplateExtension};
    for (const auto& loader : S().loaders) suffixes.push_back(loader.extension);
    for (const char* ext : kTextExtensions) suffixes.push_back(ext);
    std::set<std::string> paths;
    Listing listed;
    for (fs::recursive_directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // Relative to the root, not to the folder, and with '/' on every platform, to match the
        // keys of byFile.
        std::string relative = it->path().lexically_relative(root).generic_string();
        listed.insert(relative);
        std::string lower = relative;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // 'ui/a.asset.json' ends with both '.json' (5 characters) and '.asset.json' (11); taking
        // the longest gives the path 'ui/a' rather than 'ui/a.asset'.
        size_t best = 0;
        for (const auto& suffix : suffixes)
            if (suffix.size() > best && lower.size() > suffix.size() && lower.ends_with(suffix)) best = suffix.size();
        // Cut from the name as listed, not from the lowered copy. The set holds each path once, in
        // sorted order, however many files share it.
        if (best > 0) paths.insert(relative.substr(0, relative.size() - best));
    }
    std::vector<DataError> errors;
    for (const auto& path : paths) {
        std::string reason;
        if (!ValidPath(path, reason)) continue;
        // A path yields one object at most, the first accepted among its files. One with nothing
        // suitable is skipped and its reason dropped; only data errors are logged.
        auto object = LoadFrom(CandidatesOf(path, &listed), path, accepts, wanted, reason, errors);
        if (object && std::find(out.begin(), out.end(), object) == out.end()) out.push_back(std::move(object));
    }
    LogDataErrors("Resources", errors);
    return out;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    return StartAsync(path, [](const Object*) { return true; }, std::type_index(typeid(Object)));
}

std::shared_ptr<ResourceRequest> Resources::StartAsync(std::string_view path, Accepts accepts, std::type_index wanted) {
    auto request = std::make_shared<ResourceRequest>();
    request->path_ = std::string(path);
    request->accepts_ = accepts;
    request->wanted_ = wanted;
    Runtime* runtime = Runtime::CurrentOrNull();
    // Without a runtime there is no frame hook to complete the request, so it is finished here:
    // the first Step marks it started, the second loads.
    if (!runtime) {
        while (!Step(*request)) {
        }
        return request;
    }
    State& s = S();
    if (s.hookRuntime != runtime || s.hookAlive.expired()) {
        // The hook's lambda owns the token: when the runtime goes, so does the token, and the
        // next runtime gets a hook of its own.
        auto token = std::make_shared<int>(0);
        s.hookAlive = token;
        s.hookRuntime = runtime;
        runtime->AddHook(FramePhase::AsyncOperations, [token] { ResourceFiles::Pump(); });
    }
    s.pending.push_back(request);
    return request;
}

bool Resources::Step(ResourceRequest& request) {
    // One frame to start, the load in the next: callers see the request pending for a frame,
    // as with every asynchronous operation.
    if (request.Progress() < 0.5f) {
        request.SetProgress(0.5f);
        return false;
    }
    try {
        request.asset_ = LoadLogged(request.path_, request.accepts_, request.wanted_);
    } catch (...) {
        LogCurrentException("Resources: loading '" + request.path_ + "'");
    }
    // Reached after a failed load or an exception too, so the request doesn't stay pending.
    request.Complete();
    return true;
}

void Resources::Adopt(Asset& asset, const std::string& path) {
    asset.path_ = path;
    if (asset.GetName().empty()) asset.SetName(LastSegment(path));
}

void Resources::Discard(Asset& asset) { asset.MarkUnloaded(); }

void Resources::Unload(Object& object) {
    State& s = S();
    auto file = s.fileOf.find(&object);
    // Objects that aren't in the cache are left alone, so unloading the same object a second time
    // does nothing.
    if (file == s.fileOf.end()) return;
    std::shared_ptr<Object> keep = s.byFile[file->second];  // alive until its hooks ran
    // Forgotten before the hook runs, so a load of the same path from within the hook reads the
    // file anew.
    Forget(object);
    if (auto* asset = dynamic_cast<Asset*>(&object)) {
        try {
            asset->OnAssetUnloaded();
        } catch (...) {
            LogCurrentException("OnAssetUnloaded of '" + asset->GetPath() + "'");
        }
        asset->MarkUnloaded();
    } else {
        DestroyImmediate(&object);
    }
}

void Resources::UnloadAll() {
    // Works on a copy, as Unload erases from byFile. The copy also keeps the objects alive if one
    // hook unloads another, whose own turn then does nothing.
    std::vector<std::shared_ptr<Object>> all;
    for (auto& [file, object] : S().byFile) all.push_back(object);
    for (auto& object : all) Unload(*object);
}

bool Resources::IsCached(const Object& object) { return S().fileOf.count(&object) > 0; }

std::string Resources::PathOf(const Object& object) {
    auto it = S().pathOf.find(&object);
    return it == S().pathOf.end() ? std::string() : it->second;
}

void Resources::RegisterLoader(std::vector<std::string> extensions, std::string typeName, Loader loader) {
    if (!loader) throw std::invalid_argument("RegisterLoader: loader is empty");
    for (std::string extension : extensions) {
        if (extension.empty()) throw std::invalid_argument("RegisterLoader: an extension is empty");
        // Brought to the form of the built-in extensions: 'PNG' becomes '.png'.
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension.front() != '.') extension.insert(extension.begin(), '.');
        auto& loaders = S().loaders;
        auto it = std::find_if(loaders.begin(), loaders.end(), [&](const LoaderEntry& e) { return e.extension == extension; });
        if (it != loaders.end()) {
            // Replaced in place, so the extension keeps its rank in the order CandidatesOf tries.
            it->typeName = typeName;
            it->load = loader;
        } else {
            loaders.push_back({extension, typeName, loader});
        }
    }
}

std::vector<std::string> Resources::LoaderExtensions() {
    std::vector<std::string> out;
    for (const auto& loader : S().loaders) out.push_back(loader.extension);
    return out;
}

}  // namespace Engine
