#pragma once
// Downloads a video from an https address once into the cache folder
// (<persistent data>/VideoCache/), named by a hash of the full address with the address's
// file extension. The body is written as a .part file and moved into place only after a
// checked, complete download, so a killed or failed download never leaves a file that would
// pass for cached. Loaders of one address at the same time share one download. Receivers get
// the cached file's path, or an empty path when there is none (bad address, no cache folder,
// failure, the loader disposed). Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/scenes/LoadableObject.h"

namespace Engine::Net {
class HttpRequest;
}

namespace Vorn::Video {

class LoadableVideo : public LoadableObject {
public:
    using Receiver = std::function<void(const std::string& path)>;

    explicit LoadableVideo(std::string url);

    LoadableVideo& OnVideoCached(Receiver receiver);
    bool IsCached() const;
    // Empty when the cache folder cannot be made (logged).
    std::string GetCachePath() const;
    static std::string CacheFolder();
    float progress() const override;
    LoadSteps GetInstruction() override;
    void Dispose() override;

    // Tests serve videos from a loopback http server.
    static inline bool allowLoopbackHttpForTests = false;
    // How long a download waits for a network before it gives up.
    static constexpr double kNetworkWaitSeconds = 30.0;
    // A download that goes quiet this long fails.
    static inline int stallTimeoutSeconds = 10;

private:
    struct SharedDownload;
    static LoadSteps Run(std::shared_ptr<LoadableVideo> self);
    void Deliver(const std::string& path);
    bool IsAcceptedAddress() const;

    std::vector<Receiver> videoCached_;
    std::shared_ptr<SharedDownload> download_;
    bool delivered_ = false;
    static inline std::map<std::string, std::weak_ptr<SharedDownload>> downloads_;
};

}  // namespace Vorn::Video
