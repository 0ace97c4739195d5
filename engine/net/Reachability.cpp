/*
 * Answers from a pinned value if one is set, and otherwise scans the system's interface list
 * afresh on each call. The scan can tell only a local-area link from none, so the carrier answer
 * comes only from an override.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace Engine::Net {
namespace {

// Lies outside the enum, whose values start at 0, so a pinned NotReachable still counts as an
// override.
constexpr int kNoOverride = -1;
std::atomic<int> overrideValue{kNoOverride};

}  // namespace

NetworkReachability Reachability::Current() {
    int pinned = overrideValue.load();
    if (pinned != kNoOverride) return static_cast<NetworkReachability>(pinned);
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        Log::Warning(std::string("Reachability: cannot list network interfaces: ") + std::strerror(errno));
        return NetworkReachability::NotReachable;
    }
    NetworkReachability result = FromInterfaces(interfaces);
    // The list is this call's to free, and result is a plain value that outlives it.
    freeifaddrs(interfaces);
    return result;
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
    overrideValue.store(value ? static_cast<int>(*value) : kNoOverride);
}

NetworkReachability Reachability::FromInterfaces(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface can be listed without an address, so this must come before the family is
        // read.
        if (!entry->ifa_addr) continue;
        int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        unsigned flags = entry->ifa_flags;
        // UP alone is only the administrator's switch; RUNNING says a link is actually there.
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        return NetworkReachability::ViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

}  // namespace Engine::Net
