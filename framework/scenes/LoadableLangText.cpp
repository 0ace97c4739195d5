/*
 * Loads one localization table and hands it to a callback once, with a flag for success. Run picks
 * the source: an address that is no download is read from resources, while a download is first
 * looked up in a cache file and only then requested over the network. Each of these paths ends in
 * Finish, which lets through the first result only. Dispose closes that gate and drops the
 * request, which is how a suspended Run learns that it should stop.
 */
#include "framework/scenes/LoadableLangText.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Hash.h"
#include "engine/core/Platform.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/LocalizationManager.h"

namespace Vorn::Localization {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

namespace {
std::string FormatName(TextFormat format) { return format == TextFormat::none ? "none" : "Obsolete"; }

// The colon or slash after the address is part of the prefix, so a longer host name that merely
// begins with the same characters does not match.
bool IsLoopbackHttp(const std::string& address) {
    return address.starts_with("http://127.0.0.1:") || address.starts_with("http://127.0.0.1/");
}
}  // namespace

// An unsupported format returns before onDone is set, and Run takes an empty onDone as having
// nothing to do. The callback is therefore not called, not even with a failure.
LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat textFormat, LoadResult callback, Language language)
    : LoadableObject(path.PathResource(language, true, false)) {
    if (textFormat == TextFormat::none || textFormat == TextFormat::Obsolete) {
        VornDebugExtensions::Error(VornDebug::Localization,
                                   "LoadableLangText are not supported text format " + FormatName(textFormat));
        return;
    }
    format = textFormat;
    targetLang = language;
    onDone = std::move(callback);
}

// This is the fractional part of the game time, not a measure of the transfer: at 12.75 s it gives
// 0.75, and it falls back to 0 with each full second.
float LoadableLangText::progress() const {
    double whole = 0;
    return static_cast<float>(std::modf(Engine::Time::GameTime(), &whole));
}

LoadSteps LoadableLangText::GetInstruction() {
    return Run(std::static_pointer_cast<LoadableLangText>(shared_from_this()));
}

void LoadableLangText::Dispose() {
    if (request_) request_->Abort();
    request_.reset();
    // Setting the flag turns a later Finish into a no-op, so the callback is not called after a
    // Dispose.
    called_ = true;
    LoadableObject::Dispose();
}

bool LoadableLangText::IsDownload() const {
    return IsValidURL() || (allowLoopbackHttpForTests && IsLoopbackHttp(identifier_));
}

// Returns an empty path when the folder cannot be made, and Run then works without the cache,
// neither reading nor writing it.
std::string LoadableLangText::CachePath() const {
    const std::string folder = Engine::Platform::TemporaryCachePath() + cacheFolder;
    try {
        std::filesystem::create_directories(folder);
        if (!std::filesystem::is_directory(folder)) throw std::runtime_error("cannot create " + folder);
    } catch (const std::exception& e) {
        VornDebugExtensions::Exception(VornDebug::Localization, "LoadableLangText", e);
        return {};
    }
    // The full address and the version: languages, formats and servers never share a file.
    const std::string address = identifier_ + LocalizationManager::FileExtension(format);
    // A new application version gives another file name, so texts cached by the previous version
    // are not read again. The name keeps 32 hex digits, 128 bits, of the digest.
    return folder + Engine::Hash::Sha256Hex(address + "\n" + Engine::Platform::Version()).substr(0, 32) + ".t";
}

// Null stands for both a refused document and a parser that threw; `what` only names the source in
// the log.
std::shared_ptr<LocalizationText> LoadableLangText::Parse(const std::string& document, const std::string& what) const {
    auto table = std::make_shared<LocalizationText>();
    try {
        if (LocalizationText::TryParse(document, format, *table, LanguageName(targetLang))) return table;
        VornDebugExtensions::Warning(VornDebug::Localization, "LoadableLangText: " + what + " is no table");
    } catch (const std::exception& e) {
        VornDebugExtensions::Exception(VornDebug::Localization, "LoadableLangText: could not parse " + what + "\n", e);
    }
    return nullptr;
}

void LoadableLangText::Finish(std::shared_ptr<LocalizationText> table, bool ok) {
    if (called_) return;
    // Set before the callback runs, so a callback that leads back here cannot be called a second
    // time. `result` and the callback share one table.
    called_ = true;
    result = table;
    if (onDone) onDone(std::move(table), ok, targetLang);
}

// The plain reference holds because Run, suspended beneath this enumeration, keeps the loadable
// alive in its own frame. A missing resource leaves the table null and finishes as a failure.
LoadSteps LoadableLangText::ReadResources(LoadableLangText& self) {
    std::shared_ptr<LocalizationText> table;
    try {
        if (PathInfo::IsRefusedScheme(self.identifier_)) {
            // Not https: neither a download nor a resource path.
            VornDebugExtensions::Error(VornDebug::Localization,
                                       "LoadableLangText: refused non-https address " + self.identifier_);
        } else if (auto text = Engine::Resources::LoadText(self.identifier_)) {
            table = self.Parse(text->Text(), "resource " + self.identifier_);
        }
    } catch (const std::exception& e) {
        VornDebugExtensions::Exception(VornDebug::Localization,
                                       "LoadableLangText: could not read resources " + self.identifier_ + "\n", e);
        table.reset();
    }
    self.Finish(table, table != nullptr);
    co_return;
}

LoadSteps LoadableLangText::Run(std::shared_ptr<LoadableLangText> self) {
    if (!self->onDone) co_return;  // an unsupported format: nobody to tell
    if (!self->IsDownload()) {
        co_yield ReadResources(*self);
        co_return;
    }

    const std::string cachePath = self->CachePath();
    // A cached document that parses ends the run without any request. One that is unreadable,
    // empty or no table is deleted, and the download below replaces it.
    if (!cachePath.empty() && std::filesystem::exists(cachePath)) {
        std::string cached;
        if (auto read = Engine::Platform::ReadFile(cachePath)) cached = std::move(*read);
        else VornDebugExtensions::Warning(VornDebug::Localization, "LoadableLangText: Read cache error: " + cachePath);
        if (!cached.empty())
            if (auto table = self->Parse(cached, "cache " + cachePath)) {
                self->Finish(table, true);
                co_return;
            }
        std::error_code ec;
        // remove also returns false, with no error set, when the file is already gone; only a real
        // error is logged.
        if (!std::filesystem::remove(cachePath, ec) && ec)
            VornDebugExtensions::Warning(VornDebug::Localization, "LoadableLangText: Delete cache error: " + ec.message());
    }

    Engine::Net::HttpOptions options;
    // Plain http is let through only for the loopback address and only while the test switch is
    // on.
    options.requireHttps = !(allowLoopbackHttpForTests && IsLoopbackHttp(self->identifier_));
    const std::string address = self->identifier_ + LocalizationManager::FileExtension(self->format);
    self->request_ = Engine::Net::HttpClient::Default().Get(address, options);
    while (self->request_ && !self->request_->IsDone()) co_yield Engine::NextFrame{};
    if (!self->request_) co_return;  // disposed meanwhile

    const auto request = self->request_;
    // The text is copied out before Finish because the callback may Dispose the loadable, which
    // clears request_, while the body is still needed for the cache file.
    const std::string body = request->Text();
    std::shared_ptr<LocalizationText> table;
    if (request->Error().empty() && !body.empty()) table = self->Parse(body, address);
    else
        VornDebugExtensions::Warning(VornDebug::Localization, "LoadableLangText: download of " + address + " failed: " +
                                                                  (request->Error().empty() ? "empty body" : request->Error()));
    self->Finish(table, table != nullptr);

    // The receiver gets its table first and the file is written a frame later. Only a body that
    // parsed is stored, in its raw form, so the next run parses it again in the same way.
    co_yield Engine::NextFrame{};
    if (table && !cachePath.empty() && !Engine::Platform::WriteFile(cachePath, body))
        VornDebugExtensions::Warning(VornDebug::Localization, "LoadableLangText: Write cache error: " + cachePath);
    self->request_.reset();
}

}  // namespace Vorn::Localization
