// A level's location scene content: the road built from its level file, in its theme.
#pragma once

#include <string>

namespace Engine {
class Mesh;
class Scene;
} // namespace Engine
namespace Tarvio::Levels {
class Level;
}

namespace Scenes {

// `levelFile`: full path of the level file (Assets/Levels/level_NN.json).
void BuildLocationContent(Engine::Scene& scene, const std::string& levelFile);

// The theme a location is drawn in: the level file's (the default when it names none), or for a
// seeded level past the authored ones, one by its number.
std::string LocationThemeName(const std::string& fileTheme, int levelNumber, int authoredLevels);
// Puts the theme on the scene: sky, light and fog, the ground, the road's tint, the props' colours.
// An unknown theme is reported naming the file and the field, and the default look is kept.
// Props built after it take the theme's colours through this.
void ApplyLocationTheme(Engine::Scene& scene, Tarvio::Levels::Level& level, const std::string& fileTheme,
                        const std::string& levelFile);
// The mesh of prop model `model` in the theme of the location last built.
const Engine::Mesh* LocationPropMesh(const std::string& model);

} // namespace Scenes
