// What the car spawner hands a car: the path whose tiles its road follower walks, and the line
// its movement follows (the level's race line).
#pragma once

namespace Tarvio::Levels {

class Path;
class IRacePath;

class LevelPathDataCell {
public:
    LevelPathDataCell(Path* selectedPath, IRacePath* attachedPathToFollow)
        : selectedPath_(selectedPath), attachedPathToFollow_(attachedPathToFollow) {}

    Path* SelectedPath() const { return selectedPath_; }
    IRacePath* AttachedPathToFollow() const { return attachedPathToFollow_; }

private:
    Path* selectedPath_;
    IRacePath* attachedPathToFollow_;
};

} // namespace Tarvio::Levels
