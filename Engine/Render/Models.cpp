#include "Engine/Render/Models.h"

#include "Engine/Core/Log.h"

#include <map>
#include <memory>

namespace Engine {

namespace {
struct Library {
    std::map<std::string, std::unique_ptr<Model>> models; // null: failed, already reported
    std::filesystem::path dir = std::filesystem::path(TARVIO_ASSET_DIR) / "Models";
};
Library& Lib() {
    static Library lib;
    return lib;
}
} // namespace

const Model* Models::Get(const std::string& name) {
    auto& lib = Lib();
    if (auto it = lib.models.find(name); it != lib.models.end()) return it->second.get();
    auto& slot = lib.models[name];
    try {
        slot = std::make_unique<Model>(ModelLoader::LoadFile(lib.dir / (name + ".obj")));
    } catch (const ModelError& e) {
        Log::Error(std::string("Model \"") + name + "\" not loaded: " + e.what());
    }
    return slot.get();
}

const Mesh* Models::GetMesh(const std::string& name) {
    const Model* model = Get(name);
    return model ? &model->mesh : nullptr;
}

void Models::SetDirectory(std::filesystem::path dir) {
    Lib().dir = std::move(dir);
}
const std::filesystem::path& Models::Directory() {
    return Lib().dir;
}

void Models::Reset() {
    Lib().models.clear();
    Lib().dir = std::filesystem::path(TARVIO_ASSET_DIR) / "Models";
}

} // namespace Engine
