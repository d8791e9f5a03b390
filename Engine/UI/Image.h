// A picture on the interface: a sprite (or plain colour) drawn simple, sliced (fixed rounded
// corners) or filled (a progress bar or a radial sweep by fill amount), tinted by its colour.
#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/ImageGeometry.h"
#include "Engine/UI/Sprite.h"

#include <memory>

namespace Engine::UI {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    // OriginHorizontal, OriginVertical or Origin360 as a number, by the fill method.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    // Sprite pixels per local unit for sliced borders (2 halves the corners).
    float PixelsPerUnitMultiplier() const { return pixelsPerUnit_; }
    void SetPixelsPerUnitMultiplier(float v) { pixelsPerUnit_ = v; }

    // The triangles for `rect`, in local units.
    void BuildGeometry(const Rect& rect, TriangleList& out) const;
    void Populate(UiMesh& mesh, const Rect& rect, const Affine2& toScreen, float alpha) override;

private:
    const Sprite& EffectiveSprite() const;

    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnit_ = 1.f;
    TriangleList scratch_;
    TriangleList centreScratch_; // a sliced image's untextured middle
};

} // namespace Engine::UI
