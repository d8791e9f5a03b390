// Shared set-up for the spline tests: a clean engine and helpers that build splines of known
// shapes on fresh objects.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Spline/TrackSpline.h"
#include "Tests/Support/EngineFixture.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Testing {

class SplineFixture : public EngineFixture {
protected:
    Engine::TrackSpline* MakeSpline(const std::vector<Engine::TrackPoint>& points, bool closed = false,
                                    int sampleRate = 10) {
        auto* go = Engine::GameObject::Create("Spline");
        auto* spline = go->AddComponent<Engine::TrackSpline>();
        spline->SetPoints(points);
        spline->SetClosed(closed);
        spline->SetSampleRate(sampleRate);
        spline->RebuildImmediate();
        return spline;
    }

    // A straight line from `a` to `b` through `count` evenly spaced points.
    Engine::TrackSpline* MakeStraight(Engine::Vector3 a, Engine::Vector3 b, int count = 2,
                                      int sampleRate = 10) {
        std::vector<Engine::TrackPoint> points;
        for (int i = 0; i < count; ++i)
            points.push_back(
                Engine::TrackPoint::At(Engine::Vector3::LerpUnclamped(a, b, float(i) / (count - 1))));
        return MakeSpline(points, false, sampleRate);
    }

    // The usual four-point Bezier approximation of a circle of `radius` in the ground plane.
    Engine::TrackSpline* MakeCircle(float radius, int sampleRate = 10) {
        const float k = 0.5522847498f * radius;
        std::vector<Engine::TrackPoint> points;
        for (int i = 0; i < 4; ++i) {
            const float a = float(i) * std::numbers::pi_v<float> / 2.0f;
            const Engine::Vector3 p{radius * std::cos(a), 0.0f, radius * std::sin(a)};
            const Engine::Vector3 tangent{-std::sin(a), 0.0f, std::cos(a)};
            Engine::TrackPoint point = Engine::TrackPoint::At(p);
            point.forwardHandle = p + tangent * k;
            point.backHandle = p - tangent * k;
            points.push_back(point);
        }
        return MakeSpline(points, true, sampleRate);
    }
};

} // namespace Testing
