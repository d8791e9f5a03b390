// Race times as the screens show them: "mm:ss", minutes within the hour.
#pragma once

#include <string>

namespace Tarvio::Race {

namespace TimeManagementHelper {

// Negative durations show as 00:00.
std::string ConvertSecondsToTimeFormat(int seconds);

} // namespace TimeManagementHelper

} // namespace Tarvio::Race
