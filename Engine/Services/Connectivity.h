// Whether the platform reports any network reachability: a network interface other than the
// loopback one is up. Nothing is sent or opened to find out.
#pragma once

#include <optional>

namespace Engine::Services {

class Connectivity {
public:
    static bool IsReachable();
    // A fixed answer instead of the platform's (tests); nullopt asks the platform again.
    static void SetOverride(std::optional<bool> reachable);
};

} // namespace Engine::Services
