// A one-shot completion a fade animation resolves when it has finished; the starter can wait on it.
#pragma once

#include <memory>

namespace Corvex::Scripts::Systems::FadeGameSystem {

class FadeCompletionSource {
public:
    // The first result wins; later ones are ignored.
    bool TrySetResult(bool result) {
        if (completed_) return false;
        completed_ = true;
        result_ = result;
        return true;
    }
    bool IsCompleted() const { return completed_; }
    bool Result() const { return result_; }

private:
    bool completed_ = false;
    bool result_ = false;
};

using FadeCompletion = std::shared_ptr<FadeCompletionSource>;

} // namespace Corvex::Scripts::Systems::FadeGameSystem
