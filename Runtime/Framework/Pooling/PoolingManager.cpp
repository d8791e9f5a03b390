/*
 * Keeps idle copies of templates for reuse, in pools found by template name. AddPool fills a pool
 * ahead of time; GetObject takes an idle copy or makes one, and ReturnObject finds the pool again
 * through the template that MakeCopy stored on the copy. Idle copies are inactive and sit under
 * their pool's parent object, while copies in use sit wherever the caller put them.
 */
#include "Runtime/Framework/Pooling/PoolingManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Transform.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"
#include "Runtime/Framework/Pooling/PoolingSettings.h"

namespace Corvex::Scripts::Systems {

void PoolingManager::Initialize() {
    if (!poolsParent_) {
        Engine::GameObject* parent = Engine::GameObject::Create(PoolsParentName);
        Engine::SceneManager::DontDestroyOnLoad(parent);
        poolsParent_ = parent;
    }
    const auto* settings = Engine::AssetDatabase::TryLoad<PoolingSettings>(SettingsPath);
    // Settings only pre-fill pools; without them GetObject still creates each pool on first use.
    if (!settings) return;
    // The first entry that cannot be copied ends the pre-filling, and later entries wait for their
    // first use.
    for (const PoolSettings& entry : settings->poolsSettings)
        if (!AddPool(entry.original, entry.amount)) return;
}

Pool& PoolingManager::FindOrCreatePool(const Engine::ObjectTemplate& original) {
    // The name is the key, so templates that share a name share a pool.
    Pool& pool = pools_[original.name];
    // Covers a new pool as well as one whose parent object is gone; the entries already listed are
    // kept.
    if (!pool.PoolParent) {
        Engine::Transform* under = poolsParent_ ? poolsParent_->GetTransform() : nullptr;
        Engine::GameObject* parent = Engine::GameObject::Create(original.name, under);
        // With no common parent, this object is a root of its own and has to be kept across scene
        // loads itself.
        if (!under) Engine::SceneManager::DontDestroyOnLoad(parent);
        pool.PoolParent = parent;
    }
    return pool;
}

IPoolable* PoolingManager::PoolableOf(Engine::GameObject* object) {
    for (const auto& component : object->Components())
        if (auto* poolable = dynamic_cast<IPoolable*>(component.get())) return poolable;
    return nullptr;
}

// Returns null after logging when the template gives no object or one without an IPoolable
// component, so callers must check the result.
Engine::GameObject* PoolingManager::MakeCopy(const Engine::ObjectTemplate& original, Pool& pool) {
    Engine::GameObject* copy = original.Instantiate(pool.PoolParent->GetTransform());
    if (!copy) {
        Engine::Log::Error("The pool of \"" + original.name + "\" cannot make a copy of it");
        return nullptr;
    }
    IPoolable* poolable = PoolableOf(copy);
    if (!poolable) {
        Engine::Log::Error("The pool template \"" + original.name +
                           "\" makes copies that are not poolable: none of their components is IPoolable");
        // The rejected copy already sits under the pool's parent and would otherwise stay there.
        Engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    // ReturnObject depends on this to find the pool.
    poolable->SetOriginalPrefab(original);
    return copy;
}

// Adds to what the pool already holds: two calls with 5 make 10 copies. An amount of 0 creates
// just the empty pool, and copies made before a failure stay in it.
bool PoolingManager::AddPool(const Engine::ObjectTemplate& original, int amount) {
    Pool& pool = FindOrCreatePool(original);
    for (int i = 0; i < amount; ++i) {
        Engine::GameObject* copy = MakeCopy(original, pool);
        if (!copy) return false;
        copy->SetActive(false);
        pool.Objects.push_back(copy);
    }
    return true;
}

Engine::GameObject* PoolingManager::GetObject(const Engine::ObjectTemplate& original,
                                              Engine::Transform* parent) {
    Pool& pool = FindOrCreatePool(original);
    Engine::GameObject* object = nullptr;
    // Takes the most recently returned copy first and discards entries whose object no longer
    // exists. With one live entry followed by two dead ones, both dead ones are popped and the
    // live one is returned.
    while (!object && !pool.Objects.empty()) {
        object = pool.Objects.back().Get();
        pool.Objects.pop_back();
    }
    if (!object) object = MakeCopy(original, pool);
    if (!object) return nullptr;
    // Moved before it is activated, so it becomes active under its new parent; a null parent takes
    // it out of the pool's object.
    object->GetTransform()->SetParent(parent);
    object->SetActive(true);
    return object;
}

Engine::GameObject* PoolingManager::GetObject(const Engine::ObjectTemplate& original,
                                              Engine::Vector3 position, Engine::Quaternion rotation,
                                              Engine::Transform* parent) {
    Engine::GameObject* object = GetObject(original, parent);
    if (object) object->GetTransform()->SetPositionAndRotation(position, rotation);
    return object;
}

// Return a copy once per GetObject: each call adds an entry, and two entries would hand the same
// object to two callers.
void PoolingManager::ReturnObject(Engine::GameObject* clone) {
    if (!clone) return;
    IPoolable* poolable = PoolableOf(clone);
    // An object without IPoolable is treated like one whose pool was removed; both end in the
    // warning below.
    auto it = poolable ? pools_.find(poolable->OriginalPrefab().name) : pools_.end();
    if (it == pools_.end() || !it->second.PoolParent) {
        Engine::Log::Warning("\"" + clone->Name() + "\" belongs to no pool and is destroyed instead");
        Engine::Object::Destroy(clone);
        return;
    }
    clone->SetActive(false);
    clone->GetTransform()->SetParent(it->second.PoolParent->GetTransform());
    it->second.Objects.push_back(clone);
}

int PoolingManager::GetPoolSize(const Engine::ObjectTemplate& original) {
    auto it = pools_.find(original.name);
    if (it == pools_.end()) return 0;
    int count = 0;
    // Dead entries stay listed until GetObject pops them, so the list's length could be too high.
    for (const auto& object : it->second.Objects)
        if (object) ++count;
    return count;
}

// Forgets the pool but destroys nothing: its parent object and idle copies remain. A later
// GetObject starts a new pool under a new parent.
void PoolingManager::RemovePool(const Engine::ObjectTemplate& original) {
    pools_.erase(original.name);
}

// Unlike RemovePool, also destroys the parent object that holds the idle copies. Copies still in
// use are not touched; when returned they are destroyed, unless a pool of that name exists again.
void PoolingManager::DestroyPool(const Engine::ObjectTemplate& original) {
    auto it = pools_.find(original.name);
    if (it == pools_.end()) return;
    if (Engine::GameObject* parent = it->second.PoolParent.Get()) Engine::Object::Destroy(parent);
    pools_.erase(it);
}

// Drops the references only; no game object is destroyed here.
void PoolingManager::Reset() {
    pools_.clear();
    poolsParent_.Reset();
}

CORVEX_INVOKE_ON_APP_LAUNCH(PoolingManager, Initialize);

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 710,
                                           "Corvex::Scripts::Systems::PoolingManager",
                                           &Corvex::Scripts::Systems::PoolingManager::Reset};
} // namespace
