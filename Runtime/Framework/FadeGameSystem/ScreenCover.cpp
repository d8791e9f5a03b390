#include "Runtime/Framework/FadeGameSystem/ScreenCover.h"

#include <algorithm>

namespace Corvex::Scripts::Systems::FadeGameSystem {

namespace {
std::vector<ScreenCover*>& VisibleCovers() {
    static std::vector<ScreenCover*> covers;
    return covers;
}
} // namespace

void ScreenCover::OnEnable() {
    auto& covers = VisibleCovers();
    if (std::find(covers.begin(), covers.end(), this) == covers.end()) covers.push_back(this);
}

void ScreenCover::OnDisable() {
    auto& covers = VisibleCovers();
    covers.erase(std::remove(covers.begin(), covers.end(), this), covers.end());
}

const std::vector<ScreenCover*>& ScreenCover::Visible() {
    return VisibleCovers();
}

} // namespace Corvex::Scripts::Systems::FadeGameSystem
