#include "Engine/UI/UiTexture.h"

#include <algorithm>
#include <utility>

namespace Engine::UI {

namespace {
// Never destroyed: textures held by other statics may still be released at exit.
std::vector<unsigned>& Released() {
    static auto* handles = new std::vector<unsigned>();
    return *handles;
}
} // namespace

UiTexture::UiTexture(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format),
      pixels_(static_cast<size_t>(width_) * height_ * (format == TextureFormat::Rgba8 ? 4 : 1), 0) {}

UiTexture::~UiTexture() {
    if (gpuHandle_) Released().push_back(gpuHandle_);
}

std::vector<unsigned> UiTexture::TakeReleasedHandles() {
    return std::exchange(Released(), {});
}

} // namespace Engine::UI
