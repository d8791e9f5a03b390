#include "Runtime/Framework/Save/SaveFailureNotice.h"

#include "Engine/Core/StateRegistry.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"

namespace Corvex::Scripts::Systems {

void SaveFailureNotice::Initialize() {
    Engine::SaveStore::SavingFailed.Add(Engine::Delegate<void(const std::string&)>(&OnSavingFailed));
}

// Raised while the store may still be opening: which file and why are read when the notice is
// taken, from the store then open.
void SaveFailureNotice::OnSavingFailed(const std::string&) {
    failed_ = true;
}

std::optional<SaveFailureNotice::Notice> SaveFailureNotice::TakeUnshown() {
    // A failure from before the start-up (the store opened first) is still going on, if it is.
    if (shown_ || (!failed_ && !Engine::SaveStore::MainSavingFails())) return std::nullopt;
    shown_ = true;
    return Notice{Engine::SaveStore::Main().File().string(), Engine::SaveStore::MainIsReadOnly()};
}

void SaveFailureNotice::Reset() {
    Engine::SaveStore::SavingFailed.Remove(Engine::Delegate<void(const std::string&)>(&OnSavingFailed));
    failed_ = shown_ = false;
}

CORVEX_INVOKE_ON_APP_LAUNCH(SaveFailureNotice, Initialize);

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 662,
                                           "Corvex::Scripts::Systems::SaveFailureNotice",
                                           &Corvex::Scripts::Systems::SaveFailureNotice::Reset};
} // namespace
