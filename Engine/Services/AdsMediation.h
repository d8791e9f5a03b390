// A local stand-in for an advertisement mediation SDK: no network, deterministic for a seed. It
// starts after a short delay, loads interstitial and rewarded advertisements by unit id with an
// authored fill rate, shows them full screen over the game (a house advertisement drawn by our
// interface, which takes the player's input while open), keeps a banner at the bottom centre,
// and reports everything through the notifications a real SDK gives. Everything runs on the main
// thread and on unscaled time, so it keeps going while the game's time scale is 0.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Services/AdsMediationSettings.h"

#include <optional>
#include <string>

namespace Engine::Services {

enum class AdFormat { Interstitial, Rewarded };

// On: loads fill at the authored rate. Off: nothing ever fills. Fail: every show fails.
enum class AdsFillMode { On, Off, Fail };

// The notifications of one full-screen kind; each carries the unit id.
struct AdFormatEvents {
    Event<std::string> loaded;
    Event<std::string> loadFailed;
    Event<std::string> displayFailed;
    Event<std::string> clicked;
    Event<std::string> hidden;
};

// What is on screen while an advertisement is open.
struct OpenAdState {
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    float secondsShown = 0.f;
    float length = 0.f;         // of the countdown, or of the watch for the reward
    bool closeVisible = false;  // the player can close it now
    bool rewardGranted = false; // rewarded: watched to the end
    bool clicked = false;
    int houseAd = 0; // index into the settings' house advertisements
};

class AdsMediation {
public:
    // Notifications.
    static inline Event<> sdkInitialized;
    static inline AdFormatEvents interstitial;
    static inline AdFormatEvents rewarded;
    static inline Event<std::string> rewardReceived;
    static inline Event<std::string> bannerLoaded;

    // Configuration before start: the key is kept, never written anywhere.
    static void SetSdkKey(const std::string& key);
    static void SetFillMode(AdsFillMode mode);
    static AdsFillMode FillMode();
    // Settings other than the authored asset (tests).
    static void SetSettings(const AdsMediationConfig& settings);

    static void InitializeSdk();
    static bool IsInitialized();

    static void CreateBanner(const std::string& unit);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static bool BannerVisible();

    static void LoadInterstitial(const std::string& unit);
    static void ShowInterstitial(const std::string& unit);
    static void LoadRewardedAd(const std::string& unit);
    static void ShowRewardedAd(const std::string& unit);
    static bool IsLoaded(AdFormat format, const std::string& unit);

    // The SDK's state (units, loaded or not, fill rate) as lines of text, also written to the log.
    static std::string ShowMediationDebugger();

    // The open advertisement, if any, and what the player does with it.
    static const std::optional<OpenAdState>& OpenAd();
    static void ClickOpenAd();
    // Closes it if its close button is showing; false otherwise.
    static bool CloseOpenAd();

    // Time passes (unscaled seconds); the stand-in's own object calls it every frame.
    static void Tick(float seconds);
    static const AdsMediationConfig& Settings();

    static void Reset();
};

} // namespace Engine::Services
