// What the game runs on: whether it is a phone build (Android) and how much memory the device
// has. Tests may stand in another device.
#pragma once

#include <optional>

namespace Engine {

struct DeviceInfo {
    bool android = false;
    int systemMemoryMegabytes = 0;
};

class Device {
public:
    static DeviceInfo Current();
    // Replaces what Current reports; nullopt goes back to the real device.
    static void Override(std::optional<DeviceInfo> device) { override_ = device; }

private:
    static inline std::optional<DeviceInfo> override_;
};

} // namespace Engine
