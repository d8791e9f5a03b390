// Named resources: settings assets loaded from Assets/Resources/<name>.json by resource name
// ("Analytics System/Settings") or by folder, created once and shared. A file names its C++ type
// with "type"; types register themselves with TARVIO_REGISTER_ASSET.
#pragma once

#include "Engine/Core/Asset.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AssetDatabase {
public:
    using Factory = std::function<std::unique_ptr<Asset>()>;

    static void RegisterType(const std::string& typeName, Factory factory);
    static bool IsTypeRegistered(const std::string& typeName);

    // The folder resource names are looked up in; empty (the default): the asset folder's Resources.
    static void SetRoot(std::filesystem::path resourcesDir);
    static std::filesystem::path Root();

    // Throws AssetError (naming the file and field) when the asset cannot be had as a T.
    template <class T> static T* Load(const std::string& name) {
        Asset* asset = LoadAny(name);
        auto* typed = dynamic_cast<T*>(asset);
        if (!typed) throw AssetError(FileFor(name) + ": \"type\" is not the kind of asset asked for");
        return typed;
    }
    // Logs the error and hands back null instead of throwing.
    template <class T> static T* TryLoad(const std::string& name) {
        try {
            return Load<T>(name);
        } catch (const AssetError& e) {
            LogError(e.what());
            return nullptr;
        }
    }
    // Every asset of type T in a folder (and its subfolders), ordered by name.
    template <class T> static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (Asset* a : LoadFolder(folder))
            if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
        return out;
    }

    static Asset* LoadAny(const std::string& name);
    static std::vector<Asset*> LoadFolder(const std::string& folder);
    static bool Exists(const std::string& name);

    // An asset made in code under a resource name, shared like a loaded one.
    template <class T> static T* Add(const std::string& name, std::unique_ptr<T> asset) {
        T* raw = asset.get();
        AddAny(name, std::move(asset));
        return raw;
    }
    template <class T> static T* Create(const std::string& name) { return Add(name, std::make_unique<T>()); }

    // Forgets every loaded asset (tests); registrations stay.
    static void Reset();

private:
    static std::string FileFor(const std::string& name);
    static void AddAny(const std::string& name, std::unique_ptr<Asset> asset);
    static void LogError(const std::string& message);
};

template <class T> struct AssetRegistrar {
    explicit AssetRegistrar(const char* typeName) {
        AssetDatabase::RegisterType(typeName, [] { return std::make_unique<T>(); });
    }
};

} // namespace Engine

#define TARVIO_ASSET_CONCAT2(a, b) a##b
#define TARVIO_ASSET_CONCAT(a, b) TARVIO_ASSET_CONCAT2(a, b)
// In one .cpp file: TARVIO_REGISTER_ASSET(CarStatsSO) makes files of "type": "CarStatsSO" load as it.
#define TARVIO_REGISTER_ASSET(Type)                                                                          \
    static const ::Engine::AssetRegistrar<Type> TARVIO_ASSET_CONCAT(tarvioAssetRegistrar_, __LINE__)(#Type)
#define TARVIO_REGISTER_ASSET_NAMED(Type, Name)                                                              \
    static const ::Engine::AssetRegistrar<Type> TARVIO_ASSET_CONCAT(tarvioAssetRegistrar_, __LINE__)(Name)
