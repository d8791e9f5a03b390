/*
 * Queues scene loads and unloads by name and carries them out in request order when the frame loop
 * calls ProcessRequests. A load runs the registered builder with the new scene as the target for
 * new objects; an unload destroys the objects but parks the emptied scene until the next
 * ProcessRequests. Everything works on one shared State, whose active and persistent pointers
 * refer to scenes owned by its loaded list.
 */
#include "Engine/Core/SceneManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Teardown.h"

#include <algorithm>
#include <deque>

namespace Engine {

Event<Scene*, LoadSceneMode> SceneManager::SceneLoaded;
Event<Scene*> SceneManager::SceneUnloaded;
Event<Scene*, Scene*> SceneManager::ActiveSceneChanged;

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_)
        callback(*this);
    else
        callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    done_ = true;
    // OnCompleted calls back at once now that done_ is true, so nothing joins the list during the
    // loop. Moving it out also frees the callbacks and their captures on return.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks)
        cb(*this);
}

namespace {
struct Registration {
    std::string name;
    SceneManager::Builder builder;
};
struct Request {
    bool load;
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
};
struct State {
    // A name's position here is its build index.
    std::vector<Registration> registered;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<std::unique_ptr<Scene>> unloaded; // kept one frame so handlers may still read them
    std::deque<Request> requests;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    std::vector<Scene*> building;
};
// Never destroyed: a process that exits without the orderly Reset (a library calling exit(),
// as Xlib does when the display goes away) must not tear scenes down after the routines, tweens
// and systems their components reach have been destroyed before them.
State& S() {
    static State& s = *new State;
    return s;
}

const char* kPersistentName = "DontDestroyOnLoad";
const char* kDefaultName = "Untitled";

void SetActive(Scene* scene) {
    auto& s = S();
    // Choosing the scene that is already active raises no event.
    if (s.active == scene) return;
    Scene* previous = s.active;
    s.active = scene;
    SceneManager::ActiveSceneChanged.Invoke(previous, scene);
}

void UnloadNow(Scene* scene) {
    auto& s = S();
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](const auto& p) { return p.get() == scene; });
    if (it == s.loaded.end()) return;
    // Out of the list before its objects are destroyed, so lookups no longer find it meanwhile;
    // `owned` keeps it alive for the event handlers.
    std::unique_ptr<Scene> owned = std::move(*it);
    s.loaded.erase(it);
    owned->DestroyAllObjects();
    owned->SetLoaded(false);
    if (s.active == scene) {
        // The oldest remaining scene takes over, the persistent one excepted. If none is left,
        // active becomes null and GetActiveScene makes a default scene when next asked.
        Scene* next = nullptr;
        for (auto& other : s.loaded)
            if (other.get() != s.persistent) {
                next = other.get();
                break;
            }
        SetActive(next);
    }
    s.unloaded.push_back(std::move(owned));
    SceneManager::SceneUnloaded.Invoke(scene);
}

int BuildIndexOf(const std::string& name) {
    auto& reg = S().registered;
    for (size_t i = 0; i < reg.size(); ++i)
        if (reg[i].name == name) return static_cast<int>(i);
    return -1;
}

void LoadNow(const Request& r) {
    auto& s = S();
    if (r.mode == LoadSceneMode::Single) {
        // Collected first, because UnloadNow erases from the list being walked.
        std::vector<Scene*> others;
        for (auto& sc : s.loaded)
            if (sc.get() != s.persistent) others.push_back(sc.get());
        // Each step may move the active scene: with A (active) and B loaded, ActiveSceneChanged
        // reports A to B, B to null, then null to the new scene.
        for (Scene* sc : others)
            UnloadNow(sc);
    }
    int index = BuildIndexOf(r.name);
    s.loaded.push_back(std::make_unique<Scene>(r.name, index));
    Scene* scene = s.loaded.back().get();
    {
        // Objects made while building, and by Awake once the scope closes, belong to this scene.
        s.building.push_back(scene);
        // Declared before the ConstructionScope so that it is destroyed after it: the scene is
        // still the building one while that scope closes.
        struct PopBuilding {
            ~PopBuilding() { S().building.pop_back(); }
        } pop;
        ConstructionScope scope;
        try {
            s.registered[static_cast<size_t>(index)].builder(*scene);
        } catch (const std::exception& e) {
            Log::Error("Building scene '" + r.name + "' failed: " + e.what());
        }
    }
    // Until here the scene can be found by name but SetActiveScene refuses it. A builder that
    // failed with a std::exception still leaves its scene loaded, with whatever it had made.
    scene->SetLoaded(true);
    // An additive load normally leaves the active scene alone, but takes over from one with build
    // index -1, such as the default scene.
    bool onlyDefault = s.active && s.active->BuildIndex() < 0 && s.active != s.persistent;
    if (!s.active || r.mode == LoadSceneMode::Single || onlyDefault) SetActive(scene);
    SceneManager::SceneLoaded.Invoke(scene, r.mode);
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    auto& reg = S().registered;
    for (auto& r : reg)
        if (r.name == name) {
            // Replacing the builder in place keeps the name's build index.
            r.builder = std::move(builder);
            return;
        }
    reg.push_back({name, std::move(builder)});
}

bool SceneManager::IsRegistered(const std::string& name) {
    return BuildIndexOf(name) >= 0;
}
int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(S().registered.size());
}

std::string SceneManager::SceneNameByBuildIndex(int index) {
    auto& reg = S().registered;
    if (index < 0 || index >= static_cast<int>(reg.size())) return {};
    return reg[static_cast<size_t>(index)].name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Two loads of one name give two scenes; GetSceneByName then returns the older.
    S().requests.push_back({true, name, mode, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    // Looks at what is loaded now, so a load still in the queue does not count.
    if (!GetSceneByName(name)) {
        Log::Error("Scene '" + name + "' cannot be unloaded: it is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    S().requests.push_back({false, name, LoadSceneMode::Additive, op});
    return op;
}

Scene* SceneManager::GetActiveScene() {
    auto& s = S();
    if (!s.active) {
        // Objects made before any scene loads (tools, tests) go to a default scene.
        s.loaded.push_back(std::make_unique<Scene>(kDefaultName, -1));
        s.loaded.back()->SetLoaded(true);
        // Set directly, so ActiveSceneChanged is not raised for the default scene.
        s.active = s.loaded.back().get();
    }
    return s.active;
}

Scene* SceneManager::SceneForNewObjects() {
    auto& s = S();
    return s.building.empty() ? GetActiveScene() : s.building.back();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded()) return false;
    SetActive(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& sc : S().loaded)
        if (sc->Name() == name) return sc.get();
    return nullptr;
}

bool SceneManager::IsSceneLoaded(const std::string& name) {
    return GetSceneByName(name) != nullptr;
}
// Includes the persistent and default scenes once they exist.
int SceneManager::SceneCount() {
    return static_cast<int>(S().loaded.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& l = S().loaded;
    return index >= 0 && index < static_cast<int>(l.size()) ? l[static_cast<size_t>(index)].get() : nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    auto& s = S();
    if (!object) return;
    if (!s.persistent) {
        s.loaded.push_back(std::make_unique<Scene>(kPersistentName, -1));
        s.persistent = s.loaded.back().get();
        s.persistent->SetLoaded(true);
    }
    // The whole tree moves, even when a child is passed in.
    Transform* root = object->GetTransform()->Root();
    root->GetGameObject()->MoveToScene(s.persistent);
}

// Runs no builder, raises no SceneLoaded and leaves the active scene as it is.
Scene* SceneManager::CreateScene(const std::string& name) {
    auto& s = S();
    s.loaded.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
    Scene* scene = s.loaded.back().get();
    scene->SetLoaded(true);
    return scene;
}

void SceneManager::ProcessRequests() {
    auto& s = S();
    // Scene pointers handed to SceneUnloaded in the previous call stop being valid here.
    s.unloaded.clear();
    // Requests made while these complete wait for the next frame.
    std::deque<Request> batch;
    batch.swap(s.requests);
    for (auto& r : batch) {
        if (r.load)
            LoadNow(r);
        else if (Scene* scene = GetSceneByName(r.name))
            UnloadNow(scene);
        // Completes even if the scene has already gone, as with the second of two unload requests
        // for it.
        r.op->Complete();
    }
}

size_t SceneManager::PendingRequests() {
    return S().requests.size();
}

void SceneManager::Reset() {
    auto& s = S();
    // Dropped requests never complete, so their callbacks are not called.
    s.requests.clear();
    // All scenes in one teardown, so nothing is freed while another scene's OnDestroy runs.
    Teardown teardown;
    for (auto& sc : s.loaded)
        teardown.Add(sc.get());
    teardown.Run();
    // Freed only after the teardown has run over all of them; no scene events are raised.
    s.loaded.clear();
    s.unloaded.clear();
    s.active = nullptr;
    s.persistent = nullptr;
}

void SceneManager::ClearRegistrations() {
    S().registered.clear();
}

} // namespace Engine

namespace {
// Rank 100 runs ahead of the routine runner's 110, so scenes go while routines are still held.
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 100, "Engine::SceneManager", [] {
                                               Engine::SceneManager::Reset();
                                               Engine::SceneManager::ClearRegistrations();
                                           }};
} // namespace
