/*
 * Formats whole seconds as minutes and seconds, dropping full hours.
 */
#include "Runtime/Race/Timing/TimeManagementHelper.h"

#include <cstdio>

namespace Tarvio::Race {

std::string TimeManagementHelper::ConvertSecondsToTimeFormat(int seconds) {
    if (seconds < 0) seconds = 0;
    // 3725 seconds is 62 minutes, wrapped to 2, so the text is "02:05".
    const int minutes = (seconds / 60) % 60;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds % 60);
    return text;
}

} // namespace Tarvio::Race
