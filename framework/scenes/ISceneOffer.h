#pragma once
// Something the scene loader asks between two scenes whether it wants to act: show its own
// scene instead of the requested one, show a full-screen advert first, attach work to the
// transition or adjust a device setting. Offers are shared objects (std::shared_ptr).
#include <cstdint>
#include <string>
#include <vector>

namespace Vorn {

enum class OfferReply : uint8_t {
    Skipped = 0,     // nothing shown; the next offer is asked
    ShownNoAds = 1,  // the offer made its own scene the transition's target
    ShowWithAds = 2, // a full-screen advert is showing; the transition waits for it to close
};

class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    // Nothing to offer: an empty offer is never listed.
    virtual bool IsEmpty() = 0;
    // Still wanted: an invalid offer is dropped from the list when the check meets it.
    virtual bool IsValid() = 0;
    // Higher priorities are asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    // The scenes the offer cares about.
    virtual std::vector<std::string> ScenesList() = 0;
    // The scene the offer shows, or empty.
    virtual std::string OfferScene() = 0;
};

}  // namespace Vorn
