// The generic displays: a number or a text in a label, a count-down that pops each value in, a
// place with its ordinal ("1st position"), a progress bar and a speedometer.
#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/UI/Displays/UIDisplay.h"

#include <string>

namespace Tarvio::UI {

class UIDisplayInt : public UIDisplay<int> {
public:
    struct Output {
        std::string prefix;
        std::string suffix;
        Engine::UI::Text* text = nullptr;
    };
    Output output;

protected:
    void OnRefresh(int value) override;
};

class UIDisplayString : public UIDisplay<std::string> {
public:
    struct Output {
        Engine::UI::Text* text = nullptr;
    };
    Output output;

protected:
    void OnRefresh(std::string value) override;
};

class UIDisplayCountDown : public UIDisplayString {
public:
    void OnDestroy() override { tween_.Kill(); }

protected:
    void OnRefresh(std::string value) override;

private:
    Engine::Sequence tween_;
};

class UIDisplayPlace : public UIDisplay<int> {
public:
    // The ordinal of a number by its last decimal digit: 1 "st", 2 "nd", 3 "rd", else "th".
    static std::string GetSuffix(const std::string& place);

    struct Output {
        std::string prefix;
        std::string suffix = "position";
        Engine::UI::Text* text = nullptr;
    };
    Output output;

protected:
    void OnRefresh(int value) override;
};

class UIDisplayProgressPercent : public UIDisplay<float> {
public:
    void Awake() override;

    struct Output {
        float fillAmount = 0.5f;
        Engine::Vector2 fillRange{0.f, 1.f};
        Engine::Vector2 inputRange{0.f, 1.f};
        Engine::UI::RectTransform* fill = nullptr;
    };
    Output output;

protected:
    void OnRefresh(float value) override;

private:
    Engine::UI::RectTransform* parentRect_ = nullptr;
};

class UIDisplaySpeedometer : public UIDisplay<float> {
public:
    struct Output {
        Engine::UI::Image* fill = nullptr;
        Engine::Vector2 fillRange{0.f, 0.5f};
        Engine::UI::RectTransform* arrow = nullptr;
        Engine::Vector2 angleRange{90.f, -90.f};
    };
    Output output;

protected:
    void OnRefresh(float value) override;
};

} // namespace Tarvio::UI
