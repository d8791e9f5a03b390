// The slot a scene occupies in the scene loader's table: at most one recorded scene per type.
#pragma once

namespace Tarvio::GameFlow {

enum class SceneType : int { None = 0, UI = 1, Managers = 2, Gameplay = 3, Location = 4 };

} // namespace Tarvio::GameFlow
