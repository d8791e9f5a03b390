#include "Engine/Render/DynamicResolution.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr float WindowSeconds = 1.f;
// Rising needs room to spare, so the scale does not swing up and straight back down.
constexpr float RiseMargin = 0.85f;
// Share of a second's frames allowed to miss that margin and still rise.
constexpr float RiseTolerance = 0.05f;
// A drop must cut the mean busy time at least this much to be kept.
constexpr float DropMustSave = 0.92f;
} // namespace

void DynamicResolution::SetCeiling(int percent) {
    ceiling_ = std::clamp(percent, FloorPercent, 100);
    percent_ = std::min(percent_, ceiling_);
    if (!enabled_) percent_ = ceiling_;
}

void DynamicResolution::SetEnabled(bool enabled, float budgetMs) {
    enabled_ = enabled;
    budgetMs_ = budgetMs > 0.f ? budgetMs : DefaultBudgetMs;
    percent_ = ceiling_;
    busyBeforeDrop_ = -1.f;
    holdSeconds_ = 0.f;
    StartWindow();
}

void DynamicResolution::StartWindow() {
    windowSeconds_ = 0.f;
    frames_ = overBudget_ = wouldNotFitHigher_ = 0;
    busySum_ = 0.0;
}

void DynamicResolution::AddFrame(float busyMs, float frameSeconds) {
    if (!Acts() || busyMs <= 0.f) return;
    ++frames_;
    busySum_ += busyMs;
    if (busyMs > budgetMs_) ++overBudget_;
    const int higher = std::min(percent_ + StepPercent, ceiling_);
    const float growth = static_cast<float>(higher * higher) / static_cast<float>(percent_ * percent_);
    if (busyMs * growth > budgetMs_ * RiseMargin) ++wouldNotFitHigher_;
    const float seconds = std::max(frameSeconds, 0.f);
    windowSeconds_ += seconds;
    holdSeconds_ = std::max(holdSeconds_ - seconds, 0.f);
    // A millisecond short still counts: sixty 1/60 s frames add up to a hair under a second.
    if (windowSeconds_ >= WindowSeconds - 0.001f) EndWindow();
}

void DynamicResolution::EndWindow() {
    const float mean = static_cast<float>(busySum_ / frames_);
    if (busyBeforeDrop_ >= 0.f) {
        const bool helped = mean < busyBeforeDrop_ * DropMustSave;
        busyBeforeDrop_ = -1.f;
        if (!helped) {
            percent_ = std::min(percent_ + StepPercent, ceiling_);
            holdSeconds_ = HoldSeconds;
            StartWindow();
            return;
        }
    }
    if (overBudget_ * 2 > frames_) {
        if (holdSeconds_ <= 0.001f && percent_ > FloorPercent) {
            percent_ = std::max(percent_ - StepPercent, FloorPercent);
            busyBeforeDrop_ = mean;
        }
    } else if (percent_ < ceiling_ && static_cast<float>(wouldNotFitHigher_) <= RiseTolerance * frames_) {
        percent_ = std::min(percent_ + StepPercent, ceiling_);
    }
    StartWindow();
}

} // namespace Engine
