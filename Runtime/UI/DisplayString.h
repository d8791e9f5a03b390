// How the interface writes amounts and points: whole numbers with thin groups of three digits
// ("12 480"), so large drift totals read at a glance.
#pragma once

#include <string>

namespace Tarvio::UI {

std::string PointsDisplayString(long long number);

} // namespace Tarvio::UI
