/*
 * Takes the life token at construction; from null, Get() stays null.
 */
#include "Engine/Spline/SplineHandle.h"

#include "Engine/Spline/TrackSpline.h"

namespace Engine {

SplineHandle::SplineHandle(TrackSpline* spline) : spline_(spline) {
    if (spline) alive_ = spline->LifeToken();
}

} // namespace Engine
