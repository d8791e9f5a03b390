// Shared fixture for the tween tests: a frame stepper (each test starts with a clean runner).
#pragma once

#include "Engine/Tween/TweenRunner.h"
#include "Tests/Support/EngineReset.h"

#include <gtest/gtest.h>

class TweenFixture : public ::testing::Test {
protected:
    // `frames` frames of `delta` seconds on both clocks.
    static void Step(float delta, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Engine::TweenRunner::Tick(delta, delta);
    }
};
