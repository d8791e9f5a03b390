// A junction node: a scene object that ties control points of one or more track splines together
// (a tile's last point and the next tile's first point). It only records the links; whoever joins
// the tiles keeps the points in place. Tracers moving with junction handling on report the nodes
// they pass.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"

#include <vector>

namespace Engine {

class TrackSpline;

class TrackNode : public Component {
public:
    struct Link {
        Weak<TrackSpline> spline;
        int pointIndex = 0;
    };

    ~TrackNode() override;

    // Adding an existing link again keeps one; a null spline or negative index is ignored.
    void AddLink(TrackSpline* spline, int pointIndex);
    void RemoveLink(TrackSpline* spline, int pointIndex);
    void ClearLinks();
    // Links in the order added; links whose spline was destroyed are dropped.
    const std::vector<Link>& Links() const;
    int LinkCount() const { return static_cast<int>(Links().size()); }
    bool HasLink(const TrackSpline* spline, int pointIndex) const;

    void OnDestroy() override { ClearLinks(); }

private:
    void DropDeadLinks() const;
    mutable std::vector<Link> links_;
};

} // namespace Engine
