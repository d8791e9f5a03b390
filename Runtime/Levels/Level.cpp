// Level registration and its list of paths.
#include "Runtime/Levels/Level.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/RaceLinePath.h"

namespace Tarvio::Levels {

// Awake publishes this level in the shared static record, then collects the paths of its direct
// children, so a level that wakes later takes the earlier one's place.
LevelData& Level::Data() {
    static LevelData data;
    return data;
}

void Level::Awake() {
    Data().SetLevel(this);
    RefreshPaths();
}

void Level::SetRacePath(RaceLinePath* path) {
    racePath_ = path;
}

void Level::RefreshPaths() {
    paths_.clear();
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < self->ChildCount(); ++i) {
        Engine::GameObject* child = self->ChildAt(i);
        // A child awaiting destruction can still be listed here, and its path must stay out.
        if (child->IsMarkedForDestroy()) continue;
        if (auto* path = child->GetComponent<Path>()) paths_.push_back(path);
    }
}

} // namespace Tarvio::Levels
