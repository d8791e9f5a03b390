// Links of a junction node, mirrored on each spline so a spline can name the node at a point.
#include "Engine/Spline/TrackNode.h"

#include "Engine/Spline/TrackSpline.h"

#include <algorithm>

namespace Engine {

TrackNode::~TrackNode() {
    ClearLinks();
}

// Const so that Links() can prune while reading; links_ is mutable for this.
void TrackNode::DropDeadLinks() const {
    std::erase_if(links_, [](const Link& l) { return !l.spline; });
}

void TrackNode::AddLink(TrackSpline* spline, int pointIndex) {
    if (!spline || pointIndex < 0 || HasLink(spline, pointIndex)) return;
    links_.push_back({Weak<TrackSpline>(spline), pointIndex});
    // The spline keeps the mirror entry; both sides must change together.
    spline->LinkNode(pointIndex, this);
}

void TrackNode::RemoveLink(TrackSpline* spline, int pointIndex) {
    // Dead links go first: they read as null, so they would match a null spline and upset the size
    // comparison below.
    DropDeadLinks();
    const auto before = links_.size();
    std::erase_if(links_,
                  [&](const Link& l) { return l.spline.Get() == spline && l.pointIndex == pointIndex; });
    if (links_.size() != before && spline) spline->UnlinkNode(pointIndex, this);
}

// Leaves the list empty, so running from OnDestroy and again from the destructor is harmless.
// Links to destroyed splines have no mirror left to remove.
void TrackNode::ClearLinks() {
    for (const Link& l : links_)
        if (TrackSpline* s = l.spline.Get()) s->UnlinkNode(l.pointIndex, this);
    links_.clear();
}

const std::vector<TrackNode::Link>& TrackNode::Links() const {
    DropDeadLinks();
    return links_;
}

bool TrackNode::HasLink(const TrackSpline* spline, int pointIndex) const {
    return std::any_of(links_.begin(), links_.end(), [&](const Link& l) {
        // The liveness test keeps a dead link from matching a null argument.
        return l.spline && l.spline.Get() == spline && l.pointIndex == pointIndex;
    });
}

} // namespace Engine
