/*
 * Turns an image's settings into triangles and hands them to the frame's mesh. Populate tints and
 * submits; BuildGeometry picks the shape and leaves mesh and colour alone, so it can be called by
 * itself. Both go through EffectiveSprite, which stands in a white sprite when none is set, so the
 * code after it needs no null check.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

const Sprite& Image::EffectiveSprite() const {
    return sprite_ ? *sprite_ : *Sprites::White();
}

void Image::BuildGeometry(const Rect& rect, TriangleList& out) const {
    const Sprite& sprite = EffectiveSprite();
    Rect r = rect;
    // A plain colour has no proportions to keep, so it fills the rect; a sliced image stretches by
    // its middle instead.
    if (preserveAspect_ && sprite_ && type_ != ImageType::Sliced) {
        const RectTransform* rt = GetRectTransform();
        r = ImageGeometry::PreserveAspect(rect, sprite.size, rt ? rt->Pivot() : Vector2{0.5f, 0.5f});
    }
    switch (type_) {
    case ImageType::Simple:
        ImageGeometry::Simple(r, sprite.uv, out);
        break;
    case ImageType::Sliced:
        ImageGeometry::Sliced(r, sprite, pixelsPerUnit_, out);
        break;
    case ImageType::Filled:
        if (fillMethod_ == FillMethod::Radial360)
            ImageGeometry::RadialFill(r, sprite.uv, fillAmount_, static_cast<Origin360>(fillOrigin_ & 3),
                                      fillClockwise_, out);
        else
            ImageGeometry::LinearFill(r, sprite.uv, fillMethod_, fillAmount_, fillOrigin_, out);
        break;
    }
}

void Image::Populate(UiMesh& mesh, const Rect& rect, const Affine2& toScreen, float alpha) {
    // The shape functions append, so the previous call's triangles must go first.
    scratch_.Clear();
    Engine::Color c = GetColor();
    c.a *= alpha;
    const Sprite& sprite = EffectiveSprite();
    if (type_ == ImageType::Sliced && sprite.whiteCentre) {
        // The same pixels as sampling the middle: it is white, so only the colour is left.
        centreScratch_.Clear();
        // The rect goes in unadjusted, as in BuildGeometry, which does not apply the aspect to
        // sliced images either.
        ImageGeometry::Sliced(rect, sprite, pixelsPerUnit_, scratch_, &centreScratch_);
        mesh.SetTexture(sprite.texture.get());
        mesh.AddTriangles(scratch_, toScreen, c);
        mesh.SetTexture(Sprites::White()->texture.get());
        mesh.AddTriangles(centreScratch_, toScreen, c);
        return;
    }
    BuildGeometry(rect, scratch_);
    mesh.SetTexture(sprite.texture.get());
    mesh.AddTriangles(scratch_, toScreen, c);
}

} // namespace Engine::UI
