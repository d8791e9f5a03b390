// The run policy: what the program does around each FrameLoop::Step (input script, events, the
// frame's delta, screenshots, presenting and pacing, the run's limits), the same on every
// backend; the backend only decides who calls the next frame.
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/SessionRecorder.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/EventPump.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}
} // namespace

int Application::Run(std::function<int(int status)> finish) {
    if (!config_.headless && !window_ && !Open()) return finish ? finish(1) : 1;
    BeginRun();
    return LoopFrames(std::move(finish));
}

void Application::BeginRun() {
    if (config_.headless && !config_.screenshotPath.empty())
        Log::Warning("No screenshot in a headless run: there is no window to capture");
    if (config_.printFrameStats) stats_ = std::make_unique<FrameStats>();

    // A recorded session steps the same fixed frames in the window as headless.
    run_ = {};
    run_.fixedFrames = config_.headless || recorder_ || config_.fastFixedFrames;
    if (recorder_) {
        recorder_->SetFrame(Time::FrameCount());
        recorder_->Record(InputScript::ScreenEvent(Screen::Width(), Screen::Height()));
    }
    run_.start = Clock::now();
    run_.last = run_.start;
    pacer_.Begin();
    // Between the update and the drawing of each frame: see FramePacer.
    if (window_)
        FrameLoop::AddHook(FramePhase::AfterLateUpdate, [] {
            if (current_ && current_->window_)
                current_->pacer_.Present([] { current_->window_->Swap(); }, current_->stats_.get(),
                                         current_->frameKind_);
        });
}

bool Application::RunFrame(bool draw) {
    if (quitRequested_) return false;
    const auto frameStart = Clock::now();
    if (recorder_) recorder_->SetFrame(Time::FrameCount());
    Input::BeginFrame();
    if (config_.inputScript)
        config_.inputScript->Apply(Time::FrameCount(),
                                   [this](const InputScript::Event& event) { OnScriptWindowEvent(event); });
    if (window_) EventPump::Poll(*this);
    if (quitRequested_) return false;

    float delta;
    double realtime;
    if (run_.fixedFrames) {
        delta = config_.headlessDelta;
        realtime = Time::RealtimeSinceStartup() + delta;
    } else {
        delta = static_cast<float>(Seconds(frameStart - run_.last));
        realtime = Seconds(frameStart - run_.start);
    }
    run_.last = frameStart;

    // A scene asked for before the step is loaded in it; the first frame loads the game's own.
    const bool loading = SceneManager::PendingRequests() > 0 || Time::FrameCount() == 0;
    if (stats_)
        frameKind_ = loading                              ? FrameKind::Loading
                     : config_.racing && config_.racing() ? FrameKind::Race
                                                          : FrameKind::Menu;
    // The renderer covers the whole window itself: no clear here.
    FrameLoop::Step(delta, realtime, draw);

    const int64_t frame = Time::FrameCount() - 1;
    bool shotTaken = false;
    const bool shotDue = config_.screenshotWhen ? !run_.shotTakenOnce && config_.screenshotWhen()
                                                : frame == std::max<int64_t>(config_.screenshotFrame, 0);
    if (window_ && draw && !config_.screenshotPath.empty() && shotDue) {
        run_.shotTakenOnce = true;
        if (!WriteScreenshot(config_.screenshotPath, Screen::Width(), Screen::Height())) {
            run_.status = 1;
            return false;
        }
        shotTaken = true;
    }
    // The frame is shown once the next frame's update has run (FramePacer::Present): the drawing
    // it asked for runs meanwhile, on a software driver's own threads too, and during the
    // pacing sleep. When pacing, a fence tells when it is done, so the sleep counts only the
    // idle rest. Without vsync (switched off, or a virtual display), pace to the target by hand;
    // but not while a scene waits to be loaded in the next frame: loading goes on at once.
    const bool paced = window_ && config_.paced && targetFrameRate_ > 0 && !window_->DisplayPaced() &&
                       SceneManager::PendingRequests() == 0;
    const GLsync drawn = paced ? glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr;
    if (window_ && draw) {
        glFlush();
        pacer_.MarkPending();
    }
    if (paced)
        pacer_.Pace(targetFrameRate_, [drawn](Clock::time_point deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now());
            if (drawn && left.count() > 0) glClientWaitSync(drawn, 0, static_cast<GLuint64>(left.count()));
        });
    else
        pacer_.Unpaced();
    if (drawn) glDeleteSync(drawn);

    if (shotTaken && config_.maxFrames < 0 && config_.maxSeconds < 0) return false;
    if (config_.maxFrames >= 0 && Time::FrameCount() >= config_.maxFrames) return false;
    if (config_.maxSeconds >= 0 && Time::UnscaledTime() >= config_.maxSeconds) return false;
    return true;
}

int Application::EndRun(int status) {
    if (status != 0) return status;
    if (window_)
        pacer_.Present([this] { window_->Swap(); }, stats_.get(), frameKind_); // the last frame drawn
    if (recorder_) {
        recorder_->SetFrame(Time::FrameCount());
        recorder_->Record(InputScript::QuitEvent());
    }
    Quitting.Invoke();
    if (stats_ && stats_->Count() > 0) std::printf("%s", stats_->Report(config_.paced).c_str());
    return 0;
}

} // namespace Engine
