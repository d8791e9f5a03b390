/*
 * Turns fade requests from the channel into opacity tweens on a single cover. While enabled, the
 * component listens on the channel; each request starts from the cover's present opacity and
 * replaces the tween kept in fadeTween_. The cover's object is switched on for covering and off
 * once uncovering has ended.
 */
#include "Runtime/GameFlow/Fading/ScreenFader.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Weak.h"

namespace Tarvio::GameFlow {

void ScreenFadeChannelSO::Load(const Engine::AssetReader& reader) {
    reader.Read("fadeDuration", fadeDuration_);
    // Zero passes this check; only values below it are reported.
    if (fadeDuration_ < 0.f) reader.Fail("fadeDuration", "must not be negative");
}

TARVIO_REGISTER_ASSET(ScreenFadeChannelSO);

void ScreenFader::OnEnable() {
    ListenWhileEnabled(&wiring.fadeChannel->OnRaised, &ScreenFader::OnFade);
}

void ScreenFader::OnFade(bool showScreen, float duration, bool realTime, std::function<void()> onComplete) {
    // The running fade ends first, so whoever waits for it is still told.
    if (fadeTween_.IsActive()) fadeTween_.Complete();
    // The tween's callbacks hold the cover weakly because the fade may outlast it: reads then give
    // 0, writes are skipped, and the requester's completion still runs.
    Engine::Weak<Corvex::Scripts::Systems::FadeGameSystem::ScreenCover> cover(wiring.fadeImage);
    auto getter = [cover] { return cover ? cover->Alpha() : 0.f; };
    auto setter = [cover](float alpha) {
        if (cover) cover->SetAlpha(alpha);
    };
    if (showScreen) {
        fadeTween_ = Engine::Tweens::To(getter, setter, 0.f, duration)
                         .SetEase(Engine::Ease::InBack)
                         .OnComplete([cover, onComplete] {
                             if (onComplete) onComplete();
                             if (cover) cover->GetGameObject()->SetActive(false);
                         });
    } else {
        // An earlier uncovering leaves this object inactive, so it has to be switched on before
        // the opacity rises.
        wiring.fadeImage->GetGameObject()->SetActive(true);
        fadeTween_ = Engine::Tweens::To(getter, setter, 1.f, duration)
                         .SetEase(Engine::Ease::OutBack)
                         .SetUpdate(realTime)
                         .OnComplete([onComplete] {
                             if (onComplete) onComplete();
                         });
    }
}

} // namespace Tarvio::GameFlow
