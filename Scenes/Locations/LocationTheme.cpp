// A location's look: the theme its level file names (seeded levels past the authored list take
// one by their number), put on the scene's sky, light and fog, a seamless ground in the theme's
// tones, the road's tint and the props' colours.
#include "Scenes/Locations/LocationScene.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Models.h"
#include "Engine/Render/RenderSettings.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/Themes/LocationThemeSO.h"
#include "Runtime/Levels/Themes/ThemedMeshes.h"
#include "Runtime/Levels/Tile.h"
#include "Scenes/SceneAssets.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace Scenes {

namespace {

using Tarvio::Levels::LocationThemeSO;
using Tarvio::Levels::ThemedMeshes;

// Stands in when a level file names no theme and when the named one cannot be loaded. It is also
// the starting key of the prop paint.
constexpr const char* DefaultTheme = "meadow";

// One mesh with shared corners, its colour drifting slowly between the two tones: no seams.
std::unique_ptr<Engine::Mesh> GroundMesh(const LocationThemeSO& theme) {
    // A flat square of 49 by 49 corners, 2400 units a side and centred on the origin, so x and z
    // run from -1200 to 1200 at a height of -0.3.
    auto m = std::make_unique<Engine::Mesh>("Ground");
    constexpr int cells = 48;
    constexpr float cell = 50.f, y = -0.3f;
    const float origin = -cell * cells / 2.f;
    for (int i = 0; i <= cells; ++i)
        for (int j = 0; j <= cells; ++j) {
            const float x = origin + cell * static_cast<float>(i), z = origin + cell * static_cast<float>(j);
            // The two waves add at most 0.25 each way to 0.5, so t stays within 0 to 1 and the
            // blend never leaves the two tones. A wave is about 571 units long in x and 449 in z,
            // many 50-unit cells, so neighbouring corners differ little.
            const float t = 0.5f + 0.25f * std::sin(x * 0.011f + 1.3f) + 0.25f * std::cos(z * 0.014f - 0.4f);
            m->vertices.push_back({x, y, z});
            m->colors.push_back(Engine::Color::Lerp(theme.groundDark, theme.groundLight, t));
        }
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            // Must match the push order above, where j runs fastest: a step in i skips 49 corners.
            // Cell (0, 0) gives the triangles 0, 1, 50 and 0, 50, 49, both wound the same way.
            const auto at = [](int a, int b) { return static_cast<uint32_t>(a * (cells + 1) + b); };
            m->triangles.insert(m->triangles.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j),
                                                     at(i + 1, j + 1), at(i + 1, j)});
        }
    // Needs the finished corners and triangles, so it comes after both loops.
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

// The material `base` tinted for `theme`, made once and shared by every scene of that theme.
Engine::Material* Tinted(Engine::Material* base, const std::string& themeName, Engine::Color tint) {
    if (!base) return nullptr;
    // A white tint would change nothing, so the base itself is shared and no copy is registered.
    if (tint == Engine::Color::White()) return base;
    const std::string name = base->Name() + " (" + themeName + ")";
    // The lookup goes by material and theme name, not by tint: the first tint used for a theme
    // stays, so a theme must keep to one tint per material.
    if (Engine::AssetDatabase::Exists(name)) return Engine::AssetDatabase::TryLoad<Engine::Material>(name);
    std::unique_ptr<Engine::Material> copy = base->Clone();
    // Multiplied channel by channel on the clone, leaving the base untouched for other themes: 0.5
    // under a tint of 0.8 becomes 0.4. Alpha is kept.
    copy->color = {base->color.r * tint.r, base->color.g * tint.g, base->color.b * tint.b, base->color.a};
    return Engine::AssetDatabase::Add(name, std::move(copy));
}

// The props of the location being built are painted in its theme; each model is painted once
// per theme and kept for the run.
struct PropPaint {
    std::string theme = DefaultTheme;
    // Left empty together with a white rockTint, it means the props keep their source colours.
    std::optional<Engine::Color> foliage;
    Engine::Color rockTint = Engine::Color::White();
};
// One paint for the whole program: ApplyLocationTheme writes it and LocationPropMesh reads it, so
// the location themed last decides the colours.
PropPaint& CurrentPaint() {
    static PropPaint paint;
    return paint;
}

} // namespace

std::string LocationThemeName(const std::string& fileTheme, int levelNumber, int authoredLevels) {
    // Past the authored list the file's theme is ignored and the order repeats: with 20 authored
    // levels and an order of 4, level 21 gives 20 % 4 = 0, the first entry. The order must not be
    // empty, as its size is the divisor.
    if (levelNumber > authoredLevels && authoredLevels > 0) {
        const auto& order = LocationThemeSO::SeededOrder();
        return order[static_cast<size_t>(levelNumber - 1) % order.size()];
    }
    return fileTheme.empty() ? DefaultTheme : fileTheme;
}

void ApplyLocationTheme(Engine::Scene& scene, Tarvio::Levels::Level& level, const std::string& fileTheme,
                        const std::string& levelFile) {
    auto* list =
        Engine::AssetDatabase::TryLoad<Tarvio::GameFlow::GameFlowLevelsContainerSo>(Assets::LevelList);
    // Without a level list the count is 0, which switches the seeded choice off and leaves the
    // file's theme in force.
    const int authored = list ? static_cast<int>(list->levels.size()) : 0;
    std::string name =
        LocationThemeName(fileTheme, Tarvio::GameFlow::GameDataManager::CurrentLevel(), authored);
    const std::string resource = std::string(LocationThemeSO::Folder) + name;
    auto* theme = Engine::AssetDatabase::Exists(resource)
                      ? Engine::AssetDatabase::TryLoad<LocationThemeSO>(resource)
                      : nullptr;
    if (!theme) {
        Engine::Log::Error(levelFile + ": \"theme\": there is no theme \"" + name + "\" (" + resource +
                           "); the location keeps the default look");
        // The name changes along with the look, because the tinted road and the painted props are
        // stored under it.
        name = DefaultTheme;
        theme = Engine::AssetDatabase::TryLoad<LocationThemeSO>(std::string(LocationThemeSO::Folder) + name);
    }
    // Covers the case where even the default theme fails to load: the look then comes from the
    // field defaults of LocationThemeSO.
    static const LocationThemeSO fallback;
    const LocationThemeSO& look = theme ? *theme : fallback;

    Engine::RenderSettings& sky = Engine::RenderSettings::Current();
    sky.skyTop = look.skyTop;
    sky.skyHorizon = look.skyHorizon;
    sky.skyBelow = look.skyBelow;
    sky.ambientSky = look.ambientSky;
    sky.ambientGround = look.ambientGround;
    sky.defaultSunColor = look.sunColor;
    sky.fogStart = look.fogStart;
    sky.fogEnd = look.fogEnd;

    // Reaches the tiles that already exist under the level's paths, so the level must be built
    // first. If the road material is missing, the tiles keep what they have.
    if (Engine::Material* road =
            Tinted(Engine::AssetDatabase::TryLoad<Engine::Material>("Materials/Road"), name, look.roadTint))
        for (Tarvio::Levels::Path* path : level.Paths())
            for (Tarvio::Levels::Tile* tile :
                 path->GetGameObject()->GetComponentsInChildren<Tarvio::Levels::Tile>())
                tile->SetMaterial(road);

    // The ground mesh is made anew for each location and handed to a keeper on the same object as
    // the renderer that draws it.
    Engine::GameObject* ground = Engine::GameObject::Create("Ground", &scene);
    auto* keeper = ground->AddComponent<ThemedMeshes>();
    auto* renderer = ground->AddComponent<Engine::MeshRenderer>(
        keeper->Keep(GroundMesh(look)), Engine::AssetDatabase::TryLoad<Engine::Material>("Materials/Ground"));
    renderer->SetStatic(true);
    // A theme that does not paint props resets the paint, otherwise the previous location's
    // colours would carry over.
    CurrentPaint() = look.PaintsProps() ? PropPaint{name, look.foliage, look.rockTint} : PropPaint{};
}

const Engine::Mesh* LocationPropMesh(const std::string& model) {
    const Engine::Mesh* source = Engine::Models::GetMesh(model);
    const PropPaint& paint = CurrentPaint();
    if (!source || (!paint.foliage && paint.rockTint == Engine::Color::White())) return source;
    static std::map<std::string, std::unique_ptr<Engine::Mesh>> painted;
    // The first request for a pair such as "meadow/bush" inserts an empty slot, filled below
    // through this reference. Later growth of the map does not move the meshes, so pointers
    // already handed out stay valid.
    std::unique_ptr<Engine::Mesh>& mesh = painted[paint.theme + "/" + model];
    if (!mesh) {
        // Painted on a copy, since the source mesh is also returned as it is for unpainted themes.
        mesh = std::make_unique<Engine::Mesh>(*source);
        for (Engine::Color& c : mesh->colors)
            c = LocationThemeSO::PaintProp(c, paint.foliage, paint.rockTint);
    }
    return mesh.get();
}

} // namespace Scenes
