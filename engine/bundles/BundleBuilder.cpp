#include "engine/bundles/BundleBuilder.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/bundles/BundleNames.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/bundles/FileDigest.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Entries carry 2000-01-01 00:00 so that builds are byte-identical. Zip stores local time,
// which libzip converts with localtime(): going through mktime() keeps the stored fields the
// same in every time zone.
time_t EntryTime() {
    std::tm fields{};
    fields.tm_year = 100;
    fields.tm_mon = 0;
    fields.tm_mday = 1;
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

struct Suffix {
    std::string_view suffix;
    std::string_view type;
    bool compressed;  // already compressed: stored as is
};

// Longest suffixes first so that ".template.json" wins over ".json".
constexpr std::array kSuffixes = {
    Suffix{".template.json", "Template", false},
    Suffix{".ogg", "AudioClip", true},
    Suffix{".wav", "AudioClip", false},
    Suffix{".flac", "AudioClip", true},
    Suffix{".png", "Sprite", true},
    Suffix{".jpg", "Sprite", true},
    Suffix{".jpeg", "Sprite", true},
    Suffix{".svg", "Sprite", false},
    Suffix{".mp4", "VideoClip", true},
    Suffix{".webm", "VideoClip", true},
    Suffix{".ogv", "VideoClip", true},
};

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

bool IsAlreadyCompressed(const std::string& path) {
    for (const auto& s : kSuffixes) {
        if (path.ends_with(s.suffix)) return s.compressed;
    }
    return false;
}

}  // namespace

BundleBuilder::BundleBuilder(std::string name) : name_(std::move(name)) {}

BundleBuilder::AssetKind BundleBuilder::AssetForFile(const std::string& relativePath) {
    std::string fileName = fs::path(relativePath).filename().string();
    for (const auto& s : kSuffixes) {
        if (fileName.size() > s.suffix.size() && fileName.ends_with(s.suffix)) {
            return {fileName.substr(0, fileName.size() - s.suffix.size()), std::string(s.type)};
        }
    }
    // Texts, data and anything unknown are handed to the game as raw bytes.
    std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return {fileName, "TextAsset"};
    return {fileName.substr(0, dot), "TextAsset"};
}

bool BundleBuilder::AddAsset(const std::string& name, const std::string& type, const std::string& path,
                             std::vector<std::uint8_t> bytes, std::string* error) {
    std::string problem = AssetNameProblem(name);
    if (problem.empty()) problem = AssetTypeProblem(type);
    if (problem.empty()) problem = EntryPathProblem(path);
    if (!problem.empty()) return Fail(error, "asset '" + name + "' at '" + path + "': " + problem);
    if (path == ContentBundle::kIndexEntry) return Fail(error, "the path bundle.json is reserved for the index");
    for (const auto& item : items_) {
        if (item.name == name) return Fail(error, "two assets named '" + name + "' ('" + item.path + "', '" + path + "')");
        if (item.path == path) return Fail(error, "two assets at '" + path + "'");
    }
    items_.push_back(Item{name, type, path, std::move(bytes)});
    return true;
}

bool BundleBuilder::AddFolder(const std::string& folder, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return Fail(error, "'" + folder + "' is not a folder");
    std::vector<std::string> paths;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string fileName = it->path().filename().string();
        std::error_code typeError;
        if (fileName.starts_with(".")) {
            if (it->is_directory(typeError)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(typeError)) continue;
        paths.push_back(fs::relative(it->path(), folder).generic_string());
    }
    if (ec) return Fail(error, "cannot list '" + folder + "': " + ec.message());
    std::sort(paths.begin(), paths.end());

    BundleBuilder staged(name_);
    staged.items_ = items_;
    for (const auto& path : paths) {
        std::ifstream in(fs::path(folder) / path, std::ios::binary);
        if (!in) return Fail(error, "cannot read '" + path + "'");
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        AssetKind kind = AssetForFile(path);
        if (!staged.AddAsset(kind.name, kind.type, path, std::move(bytes), error)) return false;
    }
    items_ = std::move(staged.items_);
    return true;
}

std::optional<std::vector<std::uint8_t>> BundleBuilder::Build(std::string* error) const {
    if (!IsValidBundleName(name_)) {
        Fail(error, "bundle name '" + name_ + "' is not of the form [A-Za-z0-9_.-]+");
        return std::nullopt;
    }
    nlohmann::ordered_json assets = nlohmann::ordered_json::array();
    for (const auto& item : items_) assets.push_back({{"name", item.name}, {"path", item.path}, {"type", item.type}});
    nlohmann::ordered_json index;
    index["format"] = 1;
    index["name"] = name_;
    index["assets"] = std::move(assets);
    std::string indexText = index.dump(2) + "\n";

    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    zip_t* zip = output ? zip_open_from_source(output, ZIP_TRUNCATE, &zipError) : nullptr;
    if (!zip) {
        std::string text = zip_error_strerror(&zipError);
        if (output) zip_source_free(output);
        zip_error_fini(&zipError);
        Fail(error, "cannot start the archive: " + text);
        return std::nullopt;
    }
    zip_error_fini(&zipError);
    zip_source_keep(output);

    const time_t entryTime = EntryTime();
    auto add = [&](const std::string& path, const void* data, std::size_t size, bool compress) {
        zip_source_t* source = zip_source_buffer(zip, data, size, 0);
        if (!source) return false;
        zip_int64_t index = zip_file_add(zip, path.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
        auto at = static_cast<zip_uint64_t>(index);
        return zip_set_file_compression(zip, at, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0 &&
               zip_file_set_mtime(zip, at, entryTime, 0) == 0;
    };
    bool ok = add(std::string(ContentBundle::kIndexEntry), indexText.data(), indexText.size(), true);
    for (const auto& item : items_) {
        if (!ok) break;
        ok = add(item.path, item.bytes.data(), item.bytes.size(), !IsAlreadyCompressed(item.path));
    }
    if (!ok) {
        std::string text = zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(output);
        Fail(error, "cannot add to the archive: " + text);
        return std::nullopt;
    }
    if (zip_close(zip) != 0) {
        std::string text = zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(output);
        Fail(error, "cannot write the archive: " + text);
        return std::nullopt;
    }

    std::vector<std::uint8_t> bytes;
    bool read = zip_source_open(output) == 0;
    if (read) {
        read = zip_source_seek(output, 0, SEEK_END) == 0;
        zip_int64_t size = read ? zip_source_tell(output) : -1;
        read = size >= 0 && zip_source_seek(output, 0, SEEK_SET) == 0;
        if (read) {
            bytes.resize(static_cast<std::size_t>(size));
            read = zip_source_read(output, bytes.data(), bytes.size()) == size;
        }
        zip_source_close(output);
    }
    zip_source_free(output);
    if (!read) {
        Fail(error, "cannot read the finished archive back");
        return std::nullopt;
    }
    return bytes;
}

bool BundleBuilder::WriteToFile(const std::string& path, std::string* error) const {
    auto bytes = Build(error);
    if (!bytes) return false;
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            return Fail(error, "cannot write '" + temporary + "'");
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return Fail(error, "cannot rename to '" + path + "': " + ec.message());
    }
    return true;
}

std::optional<BundleVersion> BundleBuilder::Describe(const std::string& bundleFile, std::string* error) {
    auto loaded = ContentBundle::LoadFromFile(bundleFile);
    if (!loaded.bundle) {
        Fail(error, loaded.error);
        return std::nullopt;
    }
    std::error_code ec;
    std::uint64_t size = fs::file_size(bundleFile, ec);
    if (ec) {
        Fail(error, "cannot read the size of '" + bundleFile + "'");
        return std::nullopt;
    }
    auto digest = Sha256OfFile(bundleFile, error);
    if (!digest) return std::nullopt;
    return BundleVersion{loaded.bundle->Name(), digest->substr(0, 32), size, *digest};
}

}  // namespace Engine
