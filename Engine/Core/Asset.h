// Settings assets: authored data objects shared by reference. Each is read once from a JSON file
// under Assets/Resources by its resource name and handed to everyone who asks for that name.
#pragma once

#include "Engine/Core/Object.h"

#include <stdexcept>

namespace Engine {

class AssetReader;

// A settings asset that cannot be had; the message names the file and the field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Asset : public Object {
public:
    // Reads the fields that differ from the defaults; errors name the file and the field.
    virtual void Load(const AssetReader&) {}
    // Called once the asset and its fields are ready, as a loaded settings asset is enabled.
    virtual void OnEnable() {}

protected:
    // Assets live as long as the database holds them.
    void DestroyNow() override {}
};

} // namespace Engine
