#include "Runtime/Framework/Save/SaveFailureNotice.h"

#include "Engine/Core/StateRegistry.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"

namespace Corvex::Scripts::Systems {

void SaveFailureNotice::Initialize() {
    Engine::SaveStore::WriteFailed.Add(Engine::Delegate<void(std::string)>(&OnWriteFailed));
}

void SaveFailureNotice::OnWriteFailed(std::string file) {
    if (!failedFile_) failedFile_ = std::move(file);
}

std::optional<std::string> SaveFailureNotice::TakeUnshown() {
    if (shown_ || !failedFile_) return std::nullopt;
    shown_ = true;
    return failedFile_;
}

void SaveFailureNotice::Reset() {
    Engine::SaveStore::WriteFailed.Remove(Engine::Delegate<void(std::string)>(&OnWriteFailed));
    failedFile_.reset();
    shown_ = false;
}

CORVEX_INVOKE_ON_APP_LAUNCH(SaveFailureNotice, Initialize);

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration kState{Engine::StateScope::GameFlow, 662,
                                       "Corvex::Scripts::Systems::SaveFailureNotice",
                                       &Corvex::Scripts::Systems::SaveFailureNotice::Reset};
} // namespace
