/*
 * Looks models up by name and keeps each result in one shared map, so later requests get the same
 * pointer. Failures are kept too, as null entries. The map owns the models, so pointers handed out
 * die with Reset.
 */
#include "Engine/Render/Models.h"

#include "Engine/Core/AssetFolder.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <map>
#include <memory>

namespace Engine {

namespace {
struct Library {
    std::map<std::string, std::unique_ptr<Model>> models; // null: failed, already reported
    std::filesystem::path dir;                            // empty: the asset folder's Models
};
Library& Lib() {
    static Library lib;
    return lib;
}
std::filesystem::path Dir() {
    return Lib().dir.empty() ? AssetFolder::Get("Models") : Lib().dir;
}
} // namespace

const Model* Models::Get(const std::string& name) {
    auto& lib = Lib();
    if (auto it = lib.models.find(name); it != lib.models.end()) return it->second.get();
    // The null entry goes in before loading, so after a ModelError it stays and later calls return
    // null without reading or logging again.
    auto& slot = lib.models[name];
    try {
        slot = std::make_unique<Model>(ModelLoader::LoadFile(Dir() / (name + ".obj")));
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
    // Names already looked up keep their cached result; the new folder counts for later loads.
    Lib().dir = std::move(dir);
}
std::filesystem::path Models::Directory() {
    return Dir();
}

void Models::Reset() {
    Lib().models.clear();
    Lib().dir.clear();
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Files, 410, "Engine::Models",
                                           &Engine::Models::Reset};
} // namespace
