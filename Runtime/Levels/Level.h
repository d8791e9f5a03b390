// The level of a location scene: its race line and its paths. The level created last is kept in
// the static LevelData, where the car spawner finds it; a destroyed level reads as absent.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"

#include <vector>

namespace Tarvio::Levels {

class Level;
class Path;
class RaceLinePath;

class LevelData {
public:
    // The level that registered last, or null once it has been destroyed.
    Tarvio::Levels::Level* Level() const { return level_.Get(); }
    void SetLevel(Tarvio::Levels::Level* level) { level_ = level; }

private:
    Engine::Weak<Tarvio::Levels::Level> level_;
};

class Level : public Engine::Component {
public:
    // Created once and never replaced.
    static LevelData& Data();

    RaceLinePath* RacePath() const { return racePath_.Get(); }
    const std::vector<Path*>& Paths() const { return paths_; }

    void SetRacePath(RaceLinePath* path);
    // Re-reads the Path of each direct child, in child order (run when the children change).
    void RefreshPaths();

    void Awake() override;

private:
    Engine::Weak<RaceLinePath> racePath_;
    std::vector<Path*> paths_;
};

} // namespace Tarvio::Levels
