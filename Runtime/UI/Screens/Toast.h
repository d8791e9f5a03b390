// Short notices over every screen, one at a time at the top: where a screenshot went (or that it
// could not be written), and once a run that progress cannot be kept, naming the save file the
// game cannot write (or that another game holds). Each stays a few seconds of real time (the game may be
// paused) and fades.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"

#include <deque>
#include <string>

namespace Tarvio::UI {

class Toast : public Engine::Component {
public:
    struct Wiring {
        Engine::GameObject* panel = nullptr;
        Engine::UI::CanvasGroup* group = nullptr;
        Engine::UI::Text* text = nullptr;
        float seconds = 3.5f;
        float longSeconds = 8.f;
        float fadeSeconds = 0.3f;
    };
    Wiring wiring;

    void Post(const std::string& text, float seconds);
    const std::string& Showing() const { return showing_; }

    // "~/..." for a path in the home folder: shorter on the screen, the same place.
    static std::string ShortPath(const std::string& path, const std::string& home);

    void Awake() override;
    void Update() override;

private:
    struct Notice {
        std::string text;
        float seconds;
    };
    void OnScreenshot(std::string path);
    void OnScreenshotFailed(std::string path);

    std::deque<Notice> queue_;
    std::string showing_;
    float left_ = 0.f;
    float total_ = 0.f;
};

} // namespace Tarvio::UI
