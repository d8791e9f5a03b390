/*
 * Scales a list of elements between nothing and full size and switches them on or off to match.
 * Each element holds its own running tween, which is killed before a new one starts, so reversing
 * midway leaves a single writer of the scale.
 */
#include "Runtime/Collection/Unlock/TweensPlayer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Weak.h"
#include "Engine/Tween/TransformTweens.h"

namespace Tarvio::Collection {

void TweensPlayer::OnEnable() {
    for (ShowTween& show : tweens_) {
        if (!show.element) continue;
        show.running.Kill();
        // A finished reverse leaves the scale at 0, so an element that was only switched on again
        // would stay invisible.
        show.element->GetTransform()->SetLocalScale(Engine::Vector3::One());
        show.element->SetActive(wiring.shownOnEnable);
    }
}

void TweensPlayer::PlayTweens() {
    for (ShowTween& show : tweens_) {
        if (!show.element) continue;
        show.running.Kill();
        show.element->SetActive(true);
        Engine::Transform& transform = *show.element->GetTransform();
        // Showing restarts from zero even when interrupted, while hiding shrinks from the current
        // scale.
        transform.SetLocalScale(Engine::Vector3::Zero());
        show.running =
            Engine::DOScale(transform, 1.f, show.duration).SetEase(Engine::Ease::OutBack).SetUpdate(true);
    }
}

void TweensPlayer::PlayReverseTweens() {
    for (ShowTween& show : tweens_) {
        if (!show.element) continue;
        show.running.Kill();
        // The element may be destroyed before the tween ends, so the callback holds it weakly.
        Engine::Weak<Engine::GameObject> element(show.element);
        show.running = Engine::DOScale(*show.element->GetTransform(), 0.f, show.duration)
                           .SetEase(Engine::Ease::InBack)
                           .SetUpdate(true)
                           .OnComplete([element] {
                               if (element) element->SetActive(false);
                           });
    }
}

void TweensPlayer::OnDestroy() {
    for (ShowTween& show : tweens_)
        show.running.Kill();
}

} // namespace Tarvio::Collection
