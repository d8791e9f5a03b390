// Race times as the screens show them: "mm:ss", minutes within the hour.
#pragma once

#include <string>

namespace Tarvio::Race {

class TimeManagementHelper {
public:
    // Negative durations show as 00:00.
    static std::string ConvertSecondsToTimeFormat(int seconds);
};

} // namespace Tarvio::Race
