// Whether the program's frames are drawn at all. A headless run switches it off, and the
// components that build data only drawing reads (a blob shadow's mesh, the road meshes bent along
// splines) leave that work until drawing is on again; everything game code reads is still kept up
// to date. On by default, so a component on its own (a unit test) behaves as in a window.
#pragma once

namespace Engine {

class DrawnFrames {
public:
    static bool On();
    // Switched off by headless runs before their first frame; switching it on again has the
    // skipped data built in the next frame's late update, before anything draws it.
    static void Set(bool drawn);
    // Back to drawn (tests).
    static void Reset();
};

} // namespace Engine
