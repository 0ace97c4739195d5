#pragma once
// Whether the content server could be reached at all, and over what kind of link, so the
// game can show its "no internet" notice instead of starting a download that cannot work.
#include <optional>

struct ifaddrs;

namespace Engine::Net {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Reachability {
public:
    // The override when one is set, otherwise the platform's answer. Any thread.
    static NetworkReachability Current();
    // Pins the answer (tests, developer tools); std::nullopt returns to the platform's answer.
    static void SetOverride(std::optional<NetworkReachability> value);

    // The desktop rule: a local-area link when some interface other than loopback is up,
    // running and has an IPv4 or IPv6 address; otherwise not reachable.
    static NetworkReachability FromInterfaces(const ifaddrs* interfaces);
};

}  // namespace Engine::Net
