/*
 * Reads a material's settings from an asset, copies them for separate instances, and supplies one
 * shared default. Load and Clone list the fields by hand, so a new setting must be added to both.
 */
#include "Engine/Render/Material.h"

#include "Engine/Core/AssetReader.h"
#include "Engine/Render/Texture.h"

namespace Engine {

TARVIO_REGISTER_ASSET(Material);

void Material::Load(const AssetReader& reader) {
    reader.Read("color", color);
    // Without this key the current texture stays; an empty name clears it, and a name that finds
    // nothing is reported as a failure.
    if (reader.Has("texture")) {
        std::string name;
        reader.Read("texture", name);
        texture = name.empty() ? nullptr : Textures::Get(name);
        if (!name.empty() && !texture) reader.Fail("texture", "names no texture (\"" + name + "\")");
    }
    reader.Read("textureScale", textureScale);
    reader.Read("textureOffset", textureOffset);
    reader.Read("transparent", transparent);
    reader.Read("unlit", unlit);
    reader.Read("vertexColors", vertexColors);
    reader.Read("doubleSided", doubleSided);
    reader.Read("fog", fog);
    reader.Read("renderQueue", renderQueue);
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>(Name() + " (Instance)");
    copy->color = color;
    // The copy points to the same texture; only the settings become separate.
    copy->texture = texture;
    copy->textureScale = textureScale;
    copy->textureOffset = textureOffset;
    copy->transparent = transparent;
    copy->unlit = unlit;
    copy->vertexColors = vertexColors;
    copy->doubleSided = doubleSided;
    copy->fog = fog;
    copy->renderQueue = renderQueue;
    return copy;
}

Material* Material::Default() {
    // Built on the first call and shared, so a change made through the pointer reaches every user
    // of the default.
    static Material material("Default");
    return &material;
}

} // namespace Engine
