/*
 * Keeps one shared instance of each asset by resource name, created from a JSON file or added in
 * code. LoadAny does the main work: it answers from the loaded map, or else parses the file, finds
 * the factory named by its "type", caches the new object, reads its fields and enables it.
 * LoadFolder gathers names and passes them through LoadAny. The types must be registered before a
 * file that names them is loaded. The map owns the assets, so the raw pointers handed out last
 * until an entry is replaced or Reset runs.
 */
#include "Engine/Core/AssetDatabase.h"

#include "Engine/Core/AssetFolder.h"
#include "Engine/Core/AssetReader.h"
#include "Engine/Core/CheckedJson.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace Engine {

namespace {
struct State {
    std::map<std::string, AssetDatabase::Factory> types;
    std::map<std::string, std::unique_ptr<Asset>> loaded;
    std::filesystem::path root; // empty: the asset folder's Resources
};
// Built on first use, so registrars running during static initialization in other source files
// find the maps ready whatever the order.
State& S() {
    static State s;
    return s;
}

// Turns both a file that cannot be opened and malformed JSON into an AssetError starting with
// shownName, the one kind of error TryLoad catches.
nlohmann::json ReadJson(const std::filesystem::path& path, const std::string& shownName) {
    std::ifstream in(path);
    if (!in) throw AssetError(shownName + ": file not found");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return CheckedJson::Parse(text.str());
    } catch (const CheckedJson::Error& e) {
        throw AssetError(shownName + ": malformed JSON: " + e.what());
    }
}
} // namespace

// Registering a name again replaces the earlier factory; assets already loaded are unaffected.
void AssetDatabase::RegisterType(const std::string& typeName, Factory factory) {
    S().types[typeName] = std::move(factory);
}

bool AssetDatabase::IsTypeRegistered(const std::string& typeName) {
    return S().types.count(typeName) > 0;
}

void AssetDatabase::SetRoot(std::filesystem::path resourcesDir) {
    S().root = std::move(resourcesDir);
}
std::filesystem::path AssetDatabase::Root() {
    return S().root.empty() ? AssetFolder::Get("Resources") : S().root;
}

std::string AssetDatabase::FileFor(const std::string& name) {
    return (Root() / (name + ".json")).string();
}

// True for a file that is merely present; loading it may still fail on its contents.
bool AssetDatabase::Exists(const std::string& name) {
    return S().loaded.count(name) > 0 || std::filesystem::exists(FileFor(name));
}

Asset* AssetDatabase::LoadAny(const std::string& name) {
    auto& s = S();
    if (auto it = s.loaded.find(name); it != s.loaded.end()) return it->second.get();

    const std::string file = FileFor(name);
    nlohmann::json json = ReadJson(file, file);
    AssetReader reader(json, file);
    if (!json.is_object()) throw AssetError(file + ": the asset must be a JSON object");
    std::string type;
    reader.ReadRequired("type", type);
    auto factory = s.types.find(type);
    if (factory == s.types.end())
        throw AssetError(file + ": field \"type\" names an unknown asset type \"" + type + "\"");

    // Cached before its fields are read so assets may refer to each other.
    std::unique_ptr<Asset> asset = factory->second();
    asset->SetName(name);
    // Stays usable after the pointer moves into the map. If A's Load asks for B and B asks for A,
    // B gets A from the cache with its fields still incomplete, so B should keep the pointer and
    // not read through it yet.
    Asset* raw = asset.get();
    s.loaded[name] = std::move(asset);
    try {
        raw->Load(reader);
    } catch (const AssetError&) {
        // A failed asset is taken out again, so a later request reads the file afresh instead of
        // getting a half-read object.
        s.loaded.erase(name);
        throw;
    } catch (const std::exception& e) {
        // A reader that used the JSON library directly, or a check of its own: still this file.
        s.loaded.erase(name);
        throw AssetError(file + ": " + e.what());
    } catch (...) {
        s.loaded.erase(name);
        throw;
    }
    raw->OnEnable();
    return raw;
}

// A missing folder is not an error and leaves just the assets already in the map. One file that
// fails to load makes the whole call throw.
std::vector<Asset*> AssetDatabase::LoadFolder(const std::string& folder) {
    auto& s = S();
    std::vector<std::string> names;
    const std::filesystem::path root = Root();
    std::filesystem::path dir = root / folder;
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) {
        for (auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // Made relative to the root, without extension and with forward slashes, to match the
            // map's keys: Cars/Fast/A.json under the root becomes "Cars/Fast/A".
            auto rel = std::filesystem::relative(entry.path(), root, ec);
            names.push_back(rel.replace_extension().generic_string());
        }
    }
    // Assets made in code under the folder count too.
    const std::string prefix = folder.empty() ? "" : folder + "/";
    for (auto& [name, asset] : s.loaded)
        if (name.rfind(prefix, 0) == 0 && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    std::sort(names.begin(), names.end());
    std::vector<Asset*> out;
    for (auto& n : names)
        out.push_back(LoadAny(n));
    return out;
}

// The asset must not be null. An asset already held under the name is destroyed, and pointers to
// it with it.
void AssetDatabase::AddAny(const std::string& name, std::unique_ptr<Asset> asset) {
    asset->SetName(name);
    Asset* raw = asset.get();
    S().loaded[name] = std::move(asset);
    raw->OnEnable();
}

// Destroys the loaded assets, so pointers handed out before must not be used afterwards. The
// chosen root stays along with the registered types.
void AssetDatabase::Reset() {
    S().loaded.clear();
}

void AssetDatabase::LogError(const std::string& message) {
    Log::Error(message);
}

} // namespace Engine

namespace {
// Built during static initialization to hand Reset to the state registry.
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 150, "Engine::AssetDatabase",
                                           &Engine::AssetDatabase::Reset};
} // namespace
