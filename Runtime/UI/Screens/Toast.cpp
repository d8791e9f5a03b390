/*
 * Turns screenshot signals and save failures into queued notices and plays them one after another.
 * Post only appends; Update polls for a save failure, counts down the current notice and takes the
 * next when its time is up. An empty showing_ means that nothing is on screen, and it decides
 * whether the panel is active.
 */
#include "Runtime/UI/Screens/Toast.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Localization.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/PlayerScreenshot.h"
#include "Runtime/Framework/Save/SaveFailureNotice.h"

#include <algorithm>
#include <cstdlib>

namespace Tarvio::UI {

namespace {
std::string Home() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}
} // namespace

// The home folder must be followed by a slash: with home "/home/me", "/home/me/a.png" becomes
// "~/a.png", while "/home/me2/a.png" stays whole. An empty home or a bare "/" shortens nothing.
std::string Toast::ShortPath(const std::string& path, const std::string& home) {
    if (home.size() > 1 && path.size() > home.size() && path.compare(0, home.size(), home) == 0 &&
        path[home.size()] == '/') {
        std::string shorter = path;
        shorter.replace(0, home.size(), 1, '~');
        return shorter;
    }
    return path;
}

void Toast::Awake() {
    ListenWhileAlive(&Engine::UI::PlayerScreenshot::Taken, &Toast::OnScreenshot);
    ListenWhileAlive(&Engine::UI::PlayerScreenshot::Failed, &Toast::OnScreenshotFailed);
    wiring.panel->SetActive(false);
}

void Toast::OnScreenshot(std::string path) {
    Post(Engine::Localization::Format("toast.screenshot", {{"path", ShortPath(path, Home())}}),
         wiring.seconds);
}

void Toast::OnScreenshotFailed(std::string path) {
    Post(Engine::Localization::Format("toast.screenshot_failed", {{"path", ShortPath(path, Home())}}),
         wiring.seconds);
}

void Toast::Post(const std::string& text, float seconds) {
    queue_.push_back({text, seconds});
}

void Toast::Update() {
    if (auto notice = Corvex::Scripts::Systems::SaveFailureNotice::TakeUnshown())
        Post(Engine::Localization::Format(notice->shared ? "toast.save_shared" : "toast.save_failed",
                                          {{"path", ShortPath(notice->file, Home())}}),
             wiring.longSeconds);
    // Unscaled time keeps notices running out while the game is paused. With nothing queued left_
    // just sinks below zero, so a new notice starts on the next update.
    left_ -= Engine::Time::UnscaledDeltaTime();
    if (left_ <= 0.f) {
        showing_.clear();
        if (!queue_.empty()) {
            showing_ = queue_.front().text;
            left_ = total_ = queue_.front().seconds;
            queue_.pop_front();
            wiring.text->SetText(showing_);
        }
    }
    wiring.panel->SetActive(!showing_.empty());
    if (!showing_.empty()) {
        const float fade = std::max(wiring.fadeSeconds, 0.01f);
        // Alpha follows the nearer end of the notice's life. With 3.5 seconds and a 0.3 second
        // fade, 3.4 seconds left gives 0.1 / 0.3, about a third, and 0.15 left gives a half. The
        // floor on fade prevents a division by zero.
        wiring.group->SetAlpha(std::clamp(std::min(left_, total_ - left_) / fade, 0.f, 1.f));
    }
}

} // namespace Tarvio::UI
