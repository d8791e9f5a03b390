// One load or unload request: made by the requester and held by the loader's queue until carried
// out. Requests are shared, so the levels manager can send its last load request again to unload.
#pragma once

#include <functional>
#include <memory>

namespace Tarvio::GameFlow {

class SceneSO;

class SceneLoadData {
public:
    SceneSO* Scene = nullptr;
    // After loading, make this scene the engine's active scene.
    bool SetActive = false;
    // Called once the request has been carried out.
    std::function<void()> OnComplete;

    static std::shared_ptr<SceneLoadData> For(SceneSO* scene, bool setActive = false,
                                              std::function<void()> onComplete = {}) {
        auto data = std::make_shared<SceneLoadData>();
        data->Scene = scene;
        data->SetActive = setActive;
        data->OnComplete = std::move(onComplete);
        return data;
    }
};

using SceneLoadRequest = std::shared_ptr<SceneLoadData>;

} // namespace Tarvio::GameFlow
