// A text label: a string (with rich-text tags unless switched off) in the bundled font, laid
// out in the element's rectangle and drawn from glyphs rasterised at the pixel size the label
// has on screen this frame. Labels do not catch the pointer unless asked to. A label given a
// string-table key shows that key's text in the current language and follows a language change;
// one that shrinks to fit scales its text down rather than run out of its rectangle (texts run
// longer in some languages).
#pragma once

#include "Engine/Core/Localization.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLayout.h"

#include <string>
#include <vector>

namespace Engine::UI {

class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const;
    // A text of its own: no string-table key any more.
    void SetText(std::string text);
    // The text of `key` in the string table with its {placeholders} filled, read again whenever
    // the language changes.
    void SetTextKey(std::string key, std::vector<Localization::Argument> arguments = {});
    const std::string& TextKey() const { return key_; }
    bool ShrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool shrink);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool RichText() const { return richText_; }
    void SetRichText(bool rich);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    // A copy of the glyphs drawn first in `color`, `offset` local units away (a drop shadow that
    // keeps light text readable over a bright scene); a clear colour draws none.
    void SetShadow(Color color, Vector2 offset) {
        shadowColor_ = color;
        shadowOffset_ = offset;
    }
    Color ShadowColor() const { return shadowColor_; }

    // The layout for the element's current rectangle (kept until the text, style or size change).
    const TextLayoutResult& Layout() const;
    // The size the text needs, unwrapped.
    Vector2 PreferredSize() const;

    void Populate(UiMesh& mesh, const Rect& rect, const Affine2& toScreen, float alpha) override;

private:
    const TextLayoutResult& LayoutFor(const Rect& rect) const;
    TextLayoutSettings Settings() const;
    void Invalidate() { layoutValid_ = false; }
    // Reads the key's text again when the language has changed since it was read.
    void FollowLanguage() const;

    void AddGlyphs(UiMesh& mesh, const Affine2& toScreen, Vector2 offset, const Color* tint,
                   float alpha) const;

    mutable std::string text_;
    std::string key_;
    std::vector<Localization::Argument> arguments_;
    mutable int keyRevision_ = 0;
    bool shrinkToFit_ = false;
    float fontSize_ = 32.f;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool richText_ = true;
    bool wrap_ = false;
    float lineSpacing_ = 1.f;
    Color shadowColor_ = Color::Clear();
    Vector2 shadowOffset_{};

    mutable TextLayoutResult layout_;
    mutable bool layoutValid_ = false;
    mutable Rect layoutRect_;
    mutable Color layoutColor_;
};

} // namespace Engine::UI
