// The request channel of scene loading: loads and unloads go to every subscriber of the matching
// list, in subscription order (the one scene loader). With no subscriber a request is dropped.
#pragma once

#include "Runtime/Architecture/BaseChannelSO.h"
#include "Runtime/GameFlow/Scenes/SceneLoadData.h"

namespace Tarvio::GameFlow {

class SceneLoadChannelSO : public SOArchitecture::BaseChannelSO {
public:
    using RequestHandler = Engine::Delegate<void(SceneLoadRequest)>;

    // Return at once; the work happens later on the loader's routine.
    // The request shares its name with the asset's own Load from a file, which stays callable.
    using SOArchitecture::BaseChannelSO::Load;
    void Load(SceneLoadRequest data) { OnLoad.Invoke(std::move(data)); }
    void Unload(SceneLoadRequest data) { OnUnload.Invoke(std::move(data)); }

    SOArchitecture::ListenerSet<SceneLoadRequest> OnLoad;
    SOArchitecture::ListenerSet<SceneLoadRequest> OnUnload;
};

} // namespace Tarvio::GameFlow
