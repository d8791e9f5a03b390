/*
 * Holds images as RGBA bytes in memory and shares them by name. A lookup goes to the shared
 * library first, then to the images drawn in code, and last to a PNG on disk; what it finds is
 * stored in the library, which owns it. Callers get plain pointers that last until the texture is
 * replaced or the library is reset. Pixel writes leave the version number alone, so code that
 * edits a texture calls MarkChanged afterwards.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/AssetFolder.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Math/Mathf.h"

#include <stb_image.h>

#include <map>

namespace Engine {

namespace {
// One counter serves all textures, so a new texture does not repeat the version of an earlier one,
// even one it replaces under the same name.
uint64_t NextTextureVersion() {
    static uint64_t counter = 0;
    return ++counter;
}

// The cast truncates, so adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5, then 128. The
// clamp keeps the cast in range.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f);
}
} // namespace

// A size of zero or less becomes 1, so there is at least one pixel. The buffer is sized from the
// corrected members, which must therefore stay declared before pixels_. It starts out opaque
// white.
Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(width > 0 ? width : 1), height_(height > 0 ? height : 1),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 255), version_(NextTextureVersion()) {}

std::unique_ptr<Texture> Texture::LoadFile(const std::filesystem::path& path, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // Image files start at the top row; textures here start at the bottom like OpenGL.
    stbi_set_flip_vertically_on_load(1);
    // Asking for 4 channels makes stb expand grey and RGB files to RGBA, which the size of the
    // copy below relies on.
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = path.string() + ": cannot read the image (" + stbi_failure_reason() + ")";
        return nullptr;
    }
    auto tex = std::make_unique<Texture>(path.stem().string(), w, h);
    std::copy(data, data + static_cast<size_t>(w) * h * 4, tex->pixels_.begin());
    stbi_image_free(data);
    return tex;
}

std::unique_ptr<Texture> Texture::Generate(std::string name, int width, int height,
                                           const std::function<Color(float, float)>& pixel) {
    auto tex = std::make_unique<Texture>(std::move(name), width, height);
    for (int y = 0; y < tex->height_; ++y)
        for (int x = 0; x < tex->width_; ++x)
            tex->SetPixel(x, y,
                          pixel((static_cast<float>(x) + 0.5f) / static_cast<float>(tex->width_),
                                (static_cast<float>(y) + 0.5f) / static_cast<float>(tex->height_)));
    return tex;
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::MarkChanged() {
    version_ = NextTextureVersion();
}

namespace {
struct Library {
    std::map<std::string, std::unique_ptr<Texture>> textures;
    std::map<std::string, bool> missing; // names already reported
    std::filesystem::path dir;           // empty: the asset folder's Textures
};
Library& Lib() {
    static Library lib;
    return lib;
}

// The textures the game's materials use without an image file.
std::unique_ptr<Texture> MakeBuiltin(const std::string& name) {
    if (name == "White") return Texture::Generate(name, 4, 4, [](float, float) { return Color::White(); });
    if (name == "Chevron") {
        // Arrow heads pointing along +u (the direction of a line), soft at the edges.
        auto tex = Texture::Generate(name, 64, 64, [](float u, float v) {
            // The phase grows away from the centre line, so the band peaks at u = 0.35 for v = 0.5
            // but at u = -0.1, wrapped to 0.9, for v = 0: the sides trail behind the tip.
            float d = Mathf::Abs(v - 0.5f) * 0.9f;
            float phase = u + d;
            phase -= Mathf::Floor(phase);
            float band = Mathf::Clamp01(1.f - Mathf::Abs(phase - 0.35f) / 0.2f);
            float a = 0.55f + 0.45f * Mathf::SmoothStep(0.f, 1.f, band * 2.f);
            // Fades out toward both long sides, over the outer twelfth of the height.
            float edge = Mathf::Clamp01((0.5f - Mathf::Abs(v - 0.5f)) * 12.f);
            return Color{1.f, 1.f, 1.f, a * edge};
        });
        return tex;
    }
    if (name == "SoftCircle") {
        auto tex = Texture::Generate(name, 64, 64, [](float u, float v) {
            float d = Mathf::Sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.f;
            float a = Mathf::Clamp01(1.f - d);
            return Color{1.f, 1.f, 1.f, a * a * (3.f - 2.f * a)};
        });
        tex->wrap = TextureWrap::Clamp;
        return tex;
    }
    if (name == "SoftBlob") {
        // A rounded rectangle, solid in the middle and soft at the rim: a blob shadow under a car.
        auto tex = Texture::Generate(name, 64, 64, [](float u, float v) {
            const float x = Mathf::Abs(u - 0.5f) * 2.f, y = Mathf::Abs(v - 0.5f) * 2.f;
            // The fourth-power distance squares off the circle. Alpha is 1 up to d = 0.7 and 0
            // from d = 1; at x = 0.85, y = 0, t is 0.5 and so is alpha.
            const float d = Mathf::Pow(x * x * x * x + y * y * y * y, 0.25f);
            const float t = Mathf::Clamp01((d - 0.7f) / 0.3f);
            return Color{1.f, 1.f, 1.f, 1.f - t * t * (3.f - 2.f * t)};
        });
        tex->wrap = TextureWrap::Clamp;
        return tex;
    }
    if (name == "Checker") {
        auto tex = Texture::Generate(name, 8, 8, [](float u, float v) {
            // Each pixel is one square: pixel (3, 2) gives 3 + 2 = 5, which is odd, so it is dark.
            bool dark = (static_cast<int>(u * 8.f) + static_cast<int>(v * 8.f)) % 2 == 1;
            return dark ? Color{0.08f, 0.08f, 0.1f, 1.f} : Color::White();
        });
        tex->filter = TextureFilter::Nearest;
        return tex;
    }
    return nullptr;
}
} // namespace

const Texture* Textures::Get(const std::string& name) {
    auto& lib = Lib();
    if (auto it = lib.textures.find(name); it != lib.textures.end()) return it->second.get();
    std::unique_ptr<Texture> tex = MakeBuiltin(name);
    if (!tex) {
        // Keeps a missing file from being tried and logged again on each lookup.
        if (lib.missing.count(name)) return nullptr;
        std::string error;
        tex = Texture::LoadFile(lib.dir.empty() ? AssetFolder::Get("Textures") / (name + ".png")
                                                : lib.dir / (name + ".png"),
                                error);
        if (!tex) {
            lib.missing[name] = true;
            Log::Error("No texture named \"" + name + "\": " + error);
            return nullptr;
        }
    }
    return Add(std::move(tex));
}

const Texture* Textures::White() {
    return Get("White");
}

const Texture* Textures::Add(std::unique_ptr<Texture> texture) {
    const std::string name = texture->Name();
    auto& slot = Lib().textures[name];
    slot = std::move(texture);
    return slot.get();
}

// Affects later loads only: textures already held and names already reported missing keep their
// outcome until Reset.
void Textures::SetDirectory(std::filesystem::path dir) {
    Lib().dir = std::move(dir);
}

void Textures::Reset() {
    auto& lib = Lib();
    lib.textures.clear();
    lib.missing.clear();
    lib.dir.clear();
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Files, 400, "Engine::Textures",
                                           &Engine::Textures::Reset};
} // namespace
