// An animation a view plays when shown or hidden. Show and Hide first stop whatever runs, then
// start the new animation, which calls its completion handler once when it has finished.
#pragma once

#include "Engine/Core/Component.h"

#include <functional>

namespace ViewManagement {

class ViewAnimation : public Engine::Component {
public:
    void Show(std::function<void()> onComplete) {
        OnStop();
        OnShow(std::move(onComplete));
    }
    void Hide(std::function<void()> onComplete) {
        OnStop();
        OnHide(std::move(onComplete));
    }

    virtual void OnShow(std::function<void()> onComplete) = 0;
    virtual void OnHide(std::function<void()> onComplete) = 0;
    // Cancels a running animation without calling its completion handler.
    virtual void OnStop() = 0;
};

} // namespace ViewManagement
