// How a surface is drawn: a colour, an optional texture with scale and offset, and a few flags
// (transparent, unlit, vertex colours, double sided). A material is a settings asset, so it can be
// loaded by name (AssetDatabase::Load<Material>("Materials/Road")) and shared by many renderers;
// a renderer asked for its own material gets a copy (Clone) that it may change freely.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"

#include <memory>
#include <string>

namespace Engine {

class Texture;

class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::string name) { SetName(std::move(name)); }

    Color color = Color::White();
    const Texture* texture = nullptr; // none: plain colour
    Vector2 textureScale{1.f, 1.f};
    Vector2 textureOffset{0.f, 0.f};
    bool transparent = false; // blended after the opaque scene, no depth writes
    bool unlit = false;       // no light or shading, still fogged
    bool vertexColors = true; // multiply by the mesh's vertex colours
    bool doubleSided = false; // draw back faces too
    bool fog = true;
    // Higher queues draw later within their pass. Opaque: give large surfaces that lie under
    // others (the ground) a higher queue, so what covers them is drawn first and they skip the
    // hidden pixels. Transparent: layers on top of each other (shadow, trails, line, smoke).
    int renderQueue = 0;

    // Fields: "color", "texture" (a texture name), "textureScale", "textureOffset",
    // "transparent", "unlit", "vertexColors", "doubleSided", "fog", "renderQueue".
    void Load(const AssetReader& reader) override;

    std::unique_ptr<Material> Clone() const;

    // Lit, vertex-coloured white: what a renderer without a material draws with.
    static Material* Default();
};

} // namespace Engine
