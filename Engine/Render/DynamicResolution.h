// Chooses the share of the window's size the 3D scene is drawn at from how busy the frames are.
// Frames are judged a second at a time: when most frames of a second ran over the budget the
// scale drops a step; when nearly every frame of a second would still have fitted the budget at
// the next step up (the scene's cost grows with its pixels), it rises a step. A drop that did
// not make the frames cheaper (where stretching the smaller picture costs as much as it saves,
// or the time goes elsewhere) is taken back, and no drop is tried again for a while. It never
// goes below the floor or above the scale it was given.
#pragma once

namespace Engine {

class DynamicResolution {
public:
    static constexpr int FloorPercent = 50;
    static constexpr int StepPercent = 10;
    // The busy part of a 60 Hz frame that leaves room for the swap and the odd slow frame.
    static constexpr float DefaultBudgetMs = 14.f;
    // How long no drop is tried after one that did not help.
    static constexpr float HoldSeconds = 10.f;
    // Below this many pixels the stretch of a smaller scene costs a software GL driver about what
    // the smaller scene saves (720p was measured dearer at any lower scale): the scale stays at
    // the ceiling there.
    static constexpr int MinPixels = 1920 * 1080;

    // The scale asked for (50-100), the most the dynamic mode returns to.
    void SetCeiling(int percent);
    int Ceiling() const { return ceiling_; }
    void SetEnabled(bool enabled, float budgetMs = DefaultBudgetMs);
    bool Enabled() const { return enabled_; }
    float BudgetMs() const { return budgetMs_; }

    // The pixels of the frame drawn (its width times its height); none given: large enough.
    void SetPixels(int pixels) { pixels_ = pixels; }
    bool Acts() const { return enabled_ && pixels_ >= MinPixels; }

    // The scale to draw at now.
    int Percent() const { return Acts() ? percent_ : ceiling_; }

    // One finished frame: its busy time and its length in seconds.
    void AddFrame(float busyMs, float frameSeconds);

private:
    void StartWindow();
    void EndWindow();

    int ceiling_ = 100;
    int percent_ = 100;
    bool enabled_ = false;
    int pixels_ = MinPixels;
    float budgetMs_ = DefaultBudgetMs;
    float windowSeconds_ = 0.f;
    int frames_ = 0;
    int overBudget_ = 0;
    int wouldNotFitHigher_ = 0;
    double busySum_ = 0.0;
    // The mean busy time of the second before the last drop; negative when no drop is on trial.
    float busyBeforeDrop_ = -1.f;
    float holdSeconds_ = 0.f;
};

} // namespace Engine
