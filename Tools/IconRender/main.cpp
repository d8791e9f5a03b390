// icon-render: draws the game's icon from one of its car models and writes it at the sizes a
// desktop asks for, so Assets/Icons can always be regenerated from this tool:
//     icon-render Assets/Icons [--car car_sport] [--sizes 192,512]
// The car drifts across a stretch of road under the game's sky, seen from the front quarter, on a
// rounded square. Each size is drawn at four times its width and filtered down, so the small ones
// stay smooth.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models.h"
#include "Engine/Render/OffscreenContext.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderTarget.h"
#include "Engine/Render/Renderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace Engine;

constexpr int Sizes[] = {16, 32, 48, 64, 128, 256, 512};
constexpr int Supersample = 4;

GameObject* Spawn(const std::string& model, const char* material, Vector3 at, Quaternion rotation,
                  Vector3 scale = {1.f, 1.f, 1.f}, Transform* parent = nullptr) {
    GameObject* go = parent ? GameObject::Create(model, parent) : GameObject::Create(model);
    go->GetTransform()->SetLocalPosition(at);
    go->GetTransform()->SetLocalRotation(rotation);
    go->GetTransform()->SetLocalScale(scale);
    go->AddComponent<MeshRenderer>(Models::GetMesh(model), AssetDatabase::Load<Material>(material));
    return go;
}

// The scene: ground, a road running away to the right, and the car on it with its nose turned
// into a drift; the camera low at the car's front quarter.
void BuildScene(const std::string& car) {
    RenderSettings::Current().fog = false;
    auto* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetRotation(Quaternion::Euler(50.f, -40.f, 0.f));
    sun->AddComponent<Light>();
    Spawn("ground", "Materials/Ground", {0.f, -0.2f, 0.f}, Quaternion::Identity());
    const Quaternion roadHeading = Quaternion::Euler(0.f, 20.f, 0.f);
    Spawn("road", "Materials/Road", roadHeading * Vector3{0.f, -0.25f, -20.f}, roadHeading,
          {4.5f, 1.f, 40.f});

    GameObject* body = Spawn(car, "Materials/Car", {}, roadHeading * Quaternion::Euler(0.f, -28.f, 0.f));
    const Model* model = Models::Get(car);
    for (const char* wheel : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"})
        Spawn("wheel", "Materials/Car", model->Anchor(wheel).value_or(Vector3{}), Quaternion::Identity(),
              {1.f, 1.f, 1.f}, body->GetTransform());
    Spawn("shadow_blob", "Materials/BlobShadow", {0.f, 0.02f, 0.f}, Quaternion::Identity(), {1.f, 1.f, 1.f},
          body->GetTransform());

    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag(Camera::MainCameraTag);
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 30.f;
    cam->GetTransform()->SetPosition({-5.2f, 3.6f, 7.4f});
    cam->GetTransform()->LookAt({0.1f, 0.45f, 0.f});
}

// The rounded square's coverage of a pixel: 1 inside, 0 outside, smooth across one pixel.
float Coverage(float x, float y, float size) {
    const float radius = size * 0.18f, half = size * 0.5f;
    const float qx = Mathf::Max(Mathf::Abs(x - half) - (half - radius), 0.f);
    const float qy = Mathf::Max(Mathf::Abs(y - half) - (half - radius), 0.f);
    const float outside = Mathf::Sqrt(qx * qx + qy * qy) - radius;
    return Mathf::Clamp01(0.5f - outside);
}

// Averages each Supersample square of the rendering (rows from the bottom) into one pixel (rows
// from the top), cut to the rounded square.
std::vector<unsigned char> Downsample(const std::vector<uint8_t>& big, int size) {
    const int bigSize = size * Supersample;
    std::vector<unsigned char> out(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float sum[3] = {0.f, 0.f, 0.f};
            for (int sy = 0; sy < Supersample; ++sy)
                for (int sx = 0; sx < Supersample; ++sx) {
                    const int row = bigSize - 1 - (y * Supersample + sy);
                    const uint8_t* p = &big[(static_cast<size_t>(row) * bigSize + x * Supersample + sx) * 4];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c];
                }
            unsigned char* o = &out[(static_cast<size_t>(y) * size + x) * 4];
            for (int c = 0; c < 3; ++c)
                o[c] = static_cast<unsigned char>(sum[c] / (Supersample * Supersample) + 0.5f);
            o[3] =
                static_cast<unsigned char>(Coverage(static_cast<float>(x) + 0.5f,
                                                    static_cast<float>(y) + 0.5f, static_cast<float>(size)) *
                                               255.f +
                                           0.5f);
        }
    return out;
}

// "192,512" → {192, 512}; empty when any entry is not a size from 16 to 1024.
std::vector<int> ParseSizes(const std::string& list) {
    std::vector<int> sizes;
    for (size_t at = 0; at <= list.size();) {
        const size_t end = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, end - at);
        if (item.empty() || item.size() > 4 || item.find_first_not_of("0123456789") != std::string::npos)
            return {};
        const int size = std::stoi(item);
        if (size < 16 || size > 1024) return {};
        sizes.push_back(size);
        at = end + 1;
    }
    return sizes;
}

} // namespace

int main(int argc, char** argv) {
    std::string car = "car_sport";
    std::vector<int> sizes(std::begin(Sizes), std::end(Sizes));
    bool usage = argc < 2;
    for (int i = 2; i < argc && !usage; i += 2) {
        if (i + 1 >= argc)
            usage = true;
        else if (!std::strcmp(argv[i], "--car"))
            car = argv[i + 1];
        else if (!std::strcmp(argv[i], "--sizes"))
            usage = (sizes = ParseSizes(argv[i + 1])).empty();
        else
            usage = true;
    }
    if (usage) {
        std::fprintf(stderr, "usage: icon-render OUTDIR [--car NAME] [--sizes N,N,...]\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    if (!Models::Get(car)) {
        std::fprintf(stderr, "icon-render: no car model \"%s\"\n", car.c_str());
        return 1;
    }
    std::string error;
    auto context = OffscreenContext::Create(error);
    if (!context || !Renderer::Initialize()) {
        std::fprintf(stderr, "icon-render: no OpenGL context: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    BuildScene(car);
    FrameLoop::Step(1.f / 60.f, 1.0 / 60.0);
    int status = 0;
    for (int size : sizes) {
        RenderTarget target;
        const int bigSize = size * Supersample;
        if (!target.Create(bigSize, bigSize, error)) {
            std::fprintf(stderr, "icon-render: %s\n", error.c_str());
            status = 1;
            break;
        }
        target.Bind();
        Renderer::RenderFrame(bigSize, bigSize);
        const std::vector<unsigned char> pixels = Downsample(target.ReadPixels(), size);
        RenderTarget::Unbind();
        const std::filesystem::path file = outDir / ("tarvio-drift-" + std::to_string(size) + ".png");
        if (!stbi_write_png(file.string().c_str(), size, size, 4, pixels.data(), size * 4)) {
            std::fprintf(stderr, "icon-render: cannot write %s\n", file.string().c_str());
            status = 1;
            break;
        }
        std::printf("%s\n", file.string().c_str());
    }
    SceneManager::Reset();
    Renderer::Shutdown();
    return status;
}
