#pragma once
// Finds, reads, downloads and caches one language's text table. The identifier (from the
// settings' `localized_text_path`) is a resource path, or an https address to which the
// format's extension is appended. A downloaded table is kept in the temporary-cache folder
// under "CachedText/", named from a hash of the full address and the application version,
// so a valid cached copy means no request at all.
//
// The callback runs exactly once (main thread, from the loading steps) for a supported
// format; an unsupported one logs at creation and calls nobody.
#include <functional>
#include <memory>
#include <string>

#include "framework/core/Language.h"
#include "framework/core/PathInfo.h"
#include "framework/core/SettingsTypes.h"
#include "framework/scenes/LoadableObject.h"
#include "framework/scenes/LocalizationText.h"

namespace Engine::Net {
class HttpRequest;
}

namespace Vorn::Localization {

class LoadableLangText : public LoadableObject {
public:
    using LoadResult = std::function<void(std::shared_ptr<LocalizationText> table, bool ok, Language language)>;

    static constexpr const char* cacheFolder = "/CachedText/";

    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang);

    float progress() const override;
    LoadSteps GetInstruction() override;
    // Abandons the download as well; the callback is not called afterwards.
    void Dispose() override;

    // The cache file of this table; empty when the folder cannot be made.
    std::string CachePath() const;

    TextFormat format = TextFormat::none;
    Language targetLang = Language::None;
    LoadResult onDone;
    std::shared_ptr<LocalizationText> result;

    // Tests serve tables from a plain-http loopback server.
    static inline bool allowLoopbackHttpForTests = false;

private:
    static LoadSteps Run(std::shared_ptr<LoadableLangText> self);
    static LoadSteps ReadResources(LoadableLangText& self);
    bool IsDownload() const;
    std::shared_ptr<LocalizationText> Parse(const std::string& document, const std::string& what) const;
    void Finish(std::shared_ptr<LocalizationText> table, bool ok);

    std::shared_ptr<Engine::Net::HttpRequest> request_;
    bool called_ = false;
};

}  // namespace Vorn::Localization
