// Models by name: <asset folder>/Models/<name>.obj, loaded once on first use and shared. A missing or
// broken file logs one error naming the file and line and gives null, never a crash.
#pragma once

#include "Engine/Render/ModelLoader.h"

#include <filesystem>
#include <string>

namespace Engine {

class Models {
public:
    static const Model* Get(const std::string& name);
    static const Mesh* GetMesh(const std::string& name);
    static void SetDirectory(std::filesystem::path dir);
    static std::filesystem::path Directory();
    // Forgets every loaded model (tests); renderers must not hold their meshes across it.
    static void Reset();
};

} // namespace Engine
