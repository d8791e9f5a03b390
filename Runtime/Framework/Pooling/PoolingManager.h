// Object pools: for a template, copies made ahead and kept inactive under the persistent
// "Pools" object (one child per template), handed out and taken back instead of being made and
// destroyed. Every copy must carry an IPoolable component. The start-up makes the pools the
// pooling settings list.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Framework/Pooling/IPoolable.h"

#include <map>
#include <string>
#include <vector>

namespace Corvex::Scripts::Systems {

struct Pool {
    // The ready copies; the last is handed out first.
    std::vector<Engine::Weak<Engine::GameObject>> Objects;
    Engine::Weak<Engine::GameObject> PoolParent;
};

class PoolingManager {
public:
    static constexpr const char* SettingsPath = "Pooling System/Settings";
    static constexpr const char* PoolsParentName = "Pools";

    // Makes "Pools" and the pools of the settings, in order; stops at the first that fails.
    static void Initialize();

    // Adds `amount` copies to the template's pool (made if needed). False, with an error naming
    // the template, when a copy cannot be made or is not poolable; that copy is destroyed.
    static bool AddPool(const Engine::ObjectTemplate& original, int amount);
    // A ready copy (or a new one when the pool is empty), active, under `parent`.
    static Engine::GameObject* GetObject(const Engine::ObjectTemplate& original,
                                         Engine::Transform* parent = nullptr);
    static Engine::GameObject* GetObject(const Engine::ObjectTemplate& original, Engine::Vector3 position,
                                         Engine::Quaternion rotation, Engine::Transform* parent = nullptr);
    // Back into its template's pool, inactive; an object from no pool is destroyed.
    static void ReturnObject(Engine::GameObject* clone);
    static int GetPoolSize(const Engine::ObjectTemplate& original);
    // Forgets the pool; its copies stay where they are.
    static void RemovePool(const Engine::ObjectTemplate& original);
    // Destroys the pool's object with its copies, and forgets the pool.
    static void DestroyPool(const Engine::ObjectTemplate& original);

    static Engine::GameObject* PoolsParent() { return poolsParent_.Get(); }
    static void Reset();

private:
    static Pool& FindOrCreatePool(const Engine::ObjectTemplate& original);
    static IPoolable* PoolableOf(Engine::GameObject* object);
    static Engine::GameObject* MakeCopy(const Engine::ObjectTemplate& original, Pool& pool);

    static inline std::map<std::string, Pool> pools_;
    static inline Engine::Weak<Engine::GameObject> poolsParent_;
};

} // namespace Corvex::Scripts::Systems
