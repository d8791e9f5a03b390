// Scenes registered by name (the first registered is build index 0), loaded and unloaded
// asynchronously: a request completes at the start of a later frame, never inside the call.
#pragma once

#include "Engine/Core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.f : 0.f; }
    // Called once when the operation completes; added after completion, it is called at once.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    void Complete();
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static int SceneCountInBuildSettings();
    static std::string SceneNameByBuildIndex(int index);

    // Null (with an error logged) when the name is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Additive);
    // Null (with an error logged) when no scene of that name is loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    // Where an object made without a scene goes: the scene being built, else the active one.
    static Scene* SceneForNewObjects();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static bool IsSceneLoaded(const std::string& name);
    static int SceneCount();
    static Scene* GetSceneAt(int index);

    // Keeps a root object (and its children) across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // A scene built at once, outside the asynchronous path (tools and tests).
    static Scene* CreateScene(const std::string& name);

    static Event<Scene*, LoadSceneMode> SceneLoaded;
    static Event<Scene*> SceneUnloaded;
    static Event<Scene*, Scene*> ActiveSceneChanged;

    // Frame loop side: completes the requests made before this frame.
    static void ProcessRequests();
    static size_t PendingRequests();
    // Unloads everything and forgets registrations (tests).
    static void Reset();
    static void ClearRegistrations();
};

} // namespace Engine
