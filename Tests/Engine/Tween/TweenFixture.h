// Shared fixture for the tween tests: a clean runner and a frame stepper.
#pragma once

#include "Engine/Tween/TweenRunner.h"

#include <gtest/gtest.h>

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::TweenRunner::Reset(); }
    void TearDown() override { Engine::TweenRunner::Reset(); }

    // `frames` frames of `delta` seconds on both clocks.
    static void Step(float delta, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Engine::TweenRunner::Tick(delta, delta);
    }
};
