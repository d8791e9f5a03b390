// Labels in the player's language: a label given a string-table key shows that key's text and
// follows a change of language; one that shrinks to fit keeps a longer text inside its box.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Localization.h"
#include "Engine/UI/Text.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Checks what a Text component shows and how large its layout is after its key, text, language or
// fitting changes. Label puts each label on a new canvas with font size 40, and the tests then
// compare GetText and Layout().size before and after a change.
class TextLanguageTest : public Testing::UiFixture {
protected:
    Text* Label(Vector2 size, bool wrap = false) {
        RectTransform* rect = Element(MakeCanvas()->GetRectTransform(), "Label", {0.5f, 0.5f}, size);
        Text* text = rect->GetGameObject()->AddComponent<Text>();
        text->SetFontSize(40.f);
        text->SetWrap(wrap);
        return text;
    }
};

TEST_F(TextLanguageTest, AKeyedLabelFollowsTheLanguageUntilGivenATextOfItsOwn) {
    Text* text = Label({600.f, 60.f});
    text->SetTextKey("level.title", {{"level", "7"}});
    EXPECT_EQ(text->GetText(), "LEVEL 7");
    const float englishWidth = text->Layout().size.x;
    // Nothing is called on the label itself here; it must pick up the new language and keep its
    // "7" argument.
    Localization::SetLanguage("es");
    EXPECT_EQ(text->GetText(), "NIVEL 7");
    EXPECT_NE(text->Layout().size.x, englishWidth) << "the layout was not redone for the new text";
    // A text set directly drops the key, so the switch back to English must leave it alone.
    text->SetText("12:00");
    Localization::SetLanguage("en");
    EXPECT_EQ(text->GetText(), "12:00");
    EXPECT_TRUE(text->TextKey().empty());
}

TEST_F(TextLanguageTest, ALabelThatShrinksToFitStaysInsideItsBox) {
    const std::string longText = "TE HAS SALIDO DE LA CARRETERA OTRA VEZ";
    struct Case {
        bool wrap;
        // An unwrapped line overflows in width and a wrapped one in height, so each case tests the
        // other dimension's limit.
        Vector2 size;
    } cases[] = {{false, {600.f, 60.f}}, {true, {300.f, 110.f}}};
    for (const Case& c : cases) {
        Text* text = Label(c.size, c.wrap);
        text->SetText(longText);
        const Vector2 natural = text->Layout().size;
        // Without a real overflow the checks below would pass even if shrinking did nothing.
        ASSERT_GT(c.wrap ? natural.y : natural.x, c.wrap ? c.size.y : c.size.x)
            << "the case does not overflow";
        text->SetShrinkToFit(true);
        const Vector2 fitted = text->Layout().size;
        // Half a unit of slack allows for rounding in the fitted size.
        EXPECT_LE(fitted.x, c.size.x + 0.5f) << "wrap " << c.wrap;
        EXPECT_LE(fitted.y, c.size.y + 0.5f) << "wrap " << c.wrap;
        // A text that fits keeps its size.
        text->SetText("OK");
        const float fitting = text->Layout().size.y;
        text->SetShrinkToFit(false);
        // Exact equality: with shrinking on, a short text must be neither reduced nor enlarged to
        // fill the box.
        EXPECT_EQ(text->Layout().size.y, fitting);
    }
}

} // namespace
