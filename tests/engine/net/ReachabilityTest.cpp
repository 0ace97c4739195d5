/*
 * Feeds hand-built interface lists to FromInterfaces and compares the reachability it returns, so
 * those cases do not depend on the machine running them. A second test sets an override, reads it
 * back through Current, and then clears it, after which Current answers for the real machine. The
 * override is static state that outlives a test body, so it has to be cleared before the test
 * ends.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

using Engine::Net::NetworkReachability;
using Engine::Net::Reachability;

namespace {

struct FakeInterface {
    const char* name;
    int family;
    unsigned flags;
};

// Builds a getifaddrs-style list the desktop rule can read.
class FakeList {
public:
    // Both vectors get their full size before any address is taken, so the links between elements
    // stay valid. Fields not set below are zero or null through value-initialisation.
    explicit FakeList(const std::vector<FakeInterface>& interfaces)
        : entries_(interfaces.size()), addresses_(interfaces.size()) {
        for (std::size_t i = 0; i < interfaces.size(); ++i) {
            addresses_[i].ss_family = static_cast<sa_family_t>(interfaces[i].family);
            entries_[i].ifa_name = const_cast<char*>(interfaces[i].name);
            entries_[i].ifa_flags = interfaces[i].flags;
            // A negative family marks an entry with no address at all, which a real getifaddrs
            // list may also contain.
            entries_[i].ifa_addr = interfaces[i].family < 0 ? nullptr : reinterpret_cast<sockaddr*>(&addresses_[i]);
            entries_[i].ifa_next = i + 1 < interfaces.size() ? &entries_[i + 1] : nullptr;
        }
    }
    // An empty list is a null head, so the "no interfaces" row passes null to the rule.
    const ifaddrs* Head() const { return entries_.empty() ? nullptr : &entries_[0]; }

private:
    std::vector<ifaddrs> entries_;
    std::vector<sockaddr_storage> addresses_;
};

// Rows that drop one of the two flags show that both are needed.
constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

TEST(Reachability, DesktopRuleNeedsARunningNonLoopbackInterfaceWithAnAddress) {
    struct Case {
        const char* what;
        std::vector<FakeInterface> interfaces;
        NetworkReachability expected;
    };
    const std::vector<Case> cases = {
        {"no interfaces", {}, NetworkReachability::NotReachable},
        {"loopback only", {{"lo", AF_INET, kUp | IFF_LOOPBACK}, {"lo", AF_INET6, kUp | IFF_LOOPBACK}},
         NetworkReachability::NotReachable},
        {"cable unplugged", {{"lo", AF_INET, kUp | IFF_LOOPBACK}, {"eth0", AF_INET, IFF_UP}},
         NetworkReachability::NotReachable},
        {"switched off", {{"eth0", AF_INET, IFF_RUNNING}}, NetworkReachability::NotReachable},
        {"link but no address", {{"eth0", AF_PACKET, kUp}, {"eth0", -1, kUp}}, NetworkReachability::NotReachable},
        {"wired IPv4", {{"lo", AF_INET, kUp | IFF_LOOPBACK}, {"eth0", AF_INET, kUp}},
         NetworkReachability::ViaLocalAreaNetwork},
        {"IPv6 only", {{"wlan0", AF_PACKET, kUp}, {"wlan0", AF_INET6, kUp}}, NetworkReachability::ViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        FakeList list(c.interfaces);
        EXPECT_EQ(Reachability::FromInterfaces(list.Head()), c.expected) << c.what;
    }
}

TEST(Reachability, OverridePinsTheAnswerUntilCleared) {
    for (auto value : {NetworkReachability::NotReachable, NetworkReachability::ViaCarrierDataNetwork,
                       NetworkReachability::ViaLocalAreaNetwork}) {
        Reachability::SetOverride(value);
        EXPECT_EQ(Reachability::Current(), value);
    }
    Reachability::SetOverride(std::nullopt);
    // A desktop never reports a carrier link, whatever this machine's interfaces are.
    EXPECT_NE(Reachability::Current(), NetworkReachability::ViaCarrierDataNetwork);
}

}  // namespace
