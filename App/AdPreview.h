// --ad-preview interstitial|rewarded: asks for an advertisement of that kind over the game as
// soon as the advertising service allows one (loaded, and for interstitials past the frequency
// rules), so the house advertisements can be looked at and captured with --screenshot.
#pragma once

#include <string>

namespace App {

void InstallAdPreview(const std::string& kind);

} // namespace App
