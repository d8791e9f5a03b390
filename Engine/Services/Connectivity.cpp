#include "Engine/Services/Connectivity.h"

#include "Engine/Core/StateRegistry.h"
#include <ifaddrs.h>
#include <net/if.h>

namespace Engine::Services {

namespace {
std::optional<bool>& Override() {
    static std::optional<bool> value;
    return value;
}
} // namespace

bool Connectivity::IsReachable() {
    if (Override()) return *Override();
    ifaddrs* list = nullptr;
    // A failed query counts as unreachable, and there is no list to free.
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    // Entries without an address do not count.
    for (ifaddrs* i = list; i && !reachable; i = i->ifa_next)
        reachable = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
                    !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return reachable;
}

void Connectivity::SetOverride(std::optional<bool> reachable) {
    Override() = reachable;
}

} // namespace Engine::Services

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Platform, 820,
                                           "Engine::Services::Connectivity",
                                           [] { Engine::Services::Connectivity::SetOverride(std::nullopt); }};
} // namespace
