/*
 * Simulates an advertisement SDK inside the engine, with timers and a seeded random generator in
 * place of a network. Calls mostly record a request in one shared State; Tick then counts the
 * delays down and raises the matching events, so nothing starts, loads or pays out unless Tick is
 * called regularly. An interstitial or rewarded unit goes from pending to loaded to open, and
 * CloseOpenAd ends it. While one is open, input is blocked, the banner is hidden and no other can
 * be shown.
 */
#include "Engine/Services/AdsMediation.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScreenVisits.h"
#include "Engine/Input/Input.h"
#include "Engine/Services/AdsView.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace Engine::Services {

// Reads the values into config first and then checks them, so fields the asset leaves out have
// their defaults checked as well.
void AdsMediationSettings::Load(const AssetReader& reader) {
    AdsMediationConfig& c = config;
    reader.Read("initializeDelay", c.initializeDelay);
    reader.Read("loadDelay", c.loadDelay);
    reader.Read("fillRate", c.fillRate);
    reader.Read("failureRate", c.failureRate);
    reader.Read("seed", c.seed);
    reader.Read("interstitialCloseDelay", c.interstitialCloseDelay);
    reader.Read("interstitialLength", c.interstitialLength);
    reader.Read("rewardedLength", c.rewardedLength);
    reader.Read("bannerLoadDelay", c.bannerLoadDelay);
    auto rate = [&](const char* field, float value) {
        // Written as a negated range test so that NaN, for which every comparison is false, is
        // refused too.
        if (!(value >= 0.f && value <= 1.f)) reader.Fail(field, "must be between 0 and 1");
    };
    rate("fillRate", c.fillRate);
    rate("failureRate", c.failureRate);
    const std::pair<const char*, float> durations[] = {{"initializeDelay", c.initializeDelay},
                                                       {"loadDelay", c.loadDelay},
                                                       {"interstitialCloseDelay", c.interstitialCloseDelay},
                                                       {"interstitialLength", c.interstitialLength},
                                                       {"rewardedLength", c.rewardedLength},
                                                       {"bannerLoadDelay", c.bannerLoadDelay}};
    for (const auto& [field, value] : durations)
        if (!(value >= 0.f && value <= 600.f)) reader.Fail(field, "must be between 0 and 600 seconds");
    // Cleared first so that loading into the same object again does not append the advertisements
    // a second time.
    c.houseAds.clear();
    for (size_t i = 0; i < reader.Count("houseAds"); ++i) {
        AssetReader ad = reader.Element("houseAds", i);
        HouseAd house;
        ad.ReadRequired("title", house.title);
        ad.Read("tagline", house.tagline);
        ad.Read("action", house.action);
        ad.Read("color", house.color);
        c.houseAds.push_back(std::move(house));
    }
}

TARVIO_REGISTER_ASSET(AdsMediationSettings);

namespace {

// A load waiting for its delay; remaining is in seconds and is lowered by FinishLoads, which runs
// only once the SDK is initialized.
struct PendingLoad {
    AdFormat format;
    std::string unit;
    float remaining;
};

// Everything that changes at run time apart from the event listeners, so Reset can restore the
// start by assigning a fresh State.
struct State {
    std::optional<AdsMediationConfig> settings;
    AdsFillMode mode = AdsFillMode::On;
    bool keySet = false;
    size_t keyLength = 0;
    bool starting = false;
    bool initialized = false;
    float initRemaining = 0.f;
    std::vector<PendingLoad> loads;
    // A unit stays in its list from a filled load until Show takes it out, and Load keeps it from
    // being listed twice.
    std::vector<std::string> loadedInterstitials;
    std::vector<std::string> loadedRewarded;
    std::string bannerUnit;
    bool bannerLoaded = false;
    // Kept apart from bannerLoaded so that ShowBanner may be called before the load has finished.
    bool bannerWanted = false;
    // Tick counts this down only while it is above zero, so a finished load does not fire again;
    // -1 means no load is waiting.
    float bannerRemaining = -1.f;
    std::optional<OpenAdState> open;
    // Notifications a real SDK would deliver later: on the next tick, never inside the call.
    std::vector<std::function<void()>> deferred;
    uint32_t random = 0;
    bool randomSeeded = false;
    int shownCount = 0;
};

// A function-local static is built on first use, so it is ready even for code that runs during
// static initialisation.
State& S() {
    static State state;
    return state;
}

// Finds the settings once and caches them: those given to SetSettings, else the asset, else the
// defaults. The empty config is stored before the asset is tried, so a missing asset is not looked
// up again until Reset.
const AdsMediationConfig& CurrentSettings() {
    State& s = S();
    if (!s.settings) {
        s.settings.emplace();
        if (AssetDatabase::Exists(AdsMediationSettings::ResourceName))
            if (auto* asset =
                    AssetDatabase::TryLoad<AdsMediationSettings>(AdsMediationSettings::ResourceName))
                s.settings = asset->config;
    }
    return *s.settings;
}

// A uniform number in [0, 1) from a small seeded generator (xorshift32), the same on every machine.
float NextRandom() {
    State& s = S();
    if (!s.randomSeeded) {
        // Zero would stay zero through every shift and xor below, so a seed of 0 is replaced by a
        // fixed non-zero value.
        s.random = CurrentSettings().seed == 0 ? 0x9e3779b9u : CurrentSettings().seed;
        s.randomSeeded = true;
    }
    uint32_t x = s.random;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    s.random = x;
    // Keeps the upper 24 bits, which a float holds exactly, so the result cannot round up to 1:
    // the largest is 16777215 / 16777216. For x = 0x80000000 it is 0.5.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

std::vector<std::string>& LoadedList(AdFormat format) {
    return format == AdFormat::Interstitial ? S().loadedInterstitials : S().loadedRewarded;
}

AdFormatEvents& EventsOf(AdFormat format) {
    return format == AdFormat::Interstitial ? AdsMediation::interstitial : AdsMediation::rewarded;
}

bool Contains(const std::vector<std::string>& list, const std::string& unit) {
    return std::find(list.begin(), list.end(), unit) != list.end();
}

// Unit ids come from configuration: only their last characters are shown.
std::string MaskedUnit(const std::string& unit) {
    if (unit.empty()) return "(none)";
    // The tail of an id this short would be the whole id, so it becomes stars: 'abc' gives '…***',
    // while 'unit-1234' gives '…1234'.
    if (unit.size() <= 4) return "…" + std::string(unit.size(), '*');
    return "…" + unit.substr(unit.size() - 4);
}

// Queues a load unless the same format and unit is already pending or loaded; such a repeat is
// dropped without an event. It may be called before the SDK is ready, but the delay starts to run
// only afterwards.
void Load(AdFormat format, const std::string& unit) {
    State& s = S();
    if (unit.empty()) return;
    const bool pending = std::any_of(s.loads.begin(), s.loads.end(), [&](const PendingLoad& l) {
        return l.format == format && l.unit == unit;
    });
    if (pending || Contains(LoadedList(format), unit)) return;
    s.loads.push_back({format, unit, CurrentSettings().loadDelay});
    AdsView::Ensure();
}

void Show(AdFormat format, const std::string& unit) {
    State& s = S();
    // Captures copies, because the notification runs on a later tick when the caller's string may
    // be gone.
    auto fail = [format, unit] {
        S().deferred.push_back([format, unit] { EventsOf(format).displayFailed.Invoke(unit); });
    };
    auto& loaded = LoadedList(format);
    // A refusal here leaves a loaded unit loaded, so it can be shown later.
    if (s.open || !s.initialized || !Contains(loaded, unit)) return fail();
    // Taken out before the failure test below, so a failed display uses the advertisement up and
    // the unit must be loaded again.
    loaded.erase(std::find(loaded.begin(), loaded.end(), unit));
    // In Fail mode the test stops before NextRandom, so the random sequence does not advance. A
    // failure rate of 0 cannot fail, since no number is below 0.
    if (s.mode == AdsFillMode::Fail || NextRandom() < CurrentSettings().failureRate) return fail();
    const auto& settings = CurrentSettings();
    OpenAdState open;
    open.format = format;
    open.unit = unit;
    open.length = format == AdFormat::Interstitial ? settings.interstitialLength : settings.rewardedLength;
    // A rewarded advertisement can be closed from the start, though closing it before its length
    // has passed gives no reward. An interstitial has to wait until Tick allows it.
    open.closeVisible = format == AdFormat::Rewarded;
    // The house advertisements take turns.
    if (!settings.houseAds.empty()) open.houseAd = s.shownCount % static_cast<int>(settings.houseAds.size());
    // Advances with each advertisement that opens, not with failed attempts. With three house
    // advertisements, counts 0, 1, 2 and 3 select 0, 1, 2 and 0.
    ++s.shownCount;
    s.open = open;
    ScreenVisits::Reached(format == AdFormat::Interstitial ? "interstitial advertisement"
                                                           : "rewarded advertisement");
    // Stays blocked until CloseOpenAd or Reset; other code that clears the open advertisement must
    // lift this too.
    Input::SetBlocked(true);
    AdsView::Ensure();
}

// Works in two passes: due loads are first taken out of the queue, then reported. A listener may
// call Load, which appends to the queue and would break an iteration in progress. Because the unit
// has already left the queue, a retry from loadFailed is not mistaken for a duplicate, and it
// waits for a later tick.
void FinishLoads(float seconds) {
    State& s = S();
    std::vector<PendingLoad> done;
    for (auto it = s.loads.begin(); it != s.loads.end();) {
        // All loads run down side by side. A delay of 1 second with ticks of 0.4 passes 0.6 and
        // 0.2 and finishes on the third tick.
        it->remaining -= seconds;
        if (it->remaining <= 0.f) {
            done.push_back(*it);
            it = s.loads.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingLoad& load : done) {
        // A fill rate of 1 fills every time, as NextRandom stays below 1. Fail mode still fills
        // here; its failure comes in Show.
        const bool fills = s.mode != AdsFillMode::Off && NextRandom() < CurrentSettings().fillRate;
        if (fills) {
            // Listed before the event, so a listener can show the unit straight away.
            LoadedList(load.format).push_back(load.unit);
            EventsOf(load.format).loaded.Invoke(load.unit);
        } else {
            EventsOf(load.format).loadFailed.Invoke(load.unit);
        }
    }
}

} // namespace

// Keeps only whether there is a key and its length, which is all the debugger text needs.
void AdsMediation::SetSdkKey(const std::string& key) {
    S().keySet = !key.empty();
    S().keyLength = key.size();
}

void AdsMediation::SetFillMode(AdsFillMode mode) {
    S().mode = mode;
}

AdsFillMode AdsMediation::FillMode() {
    return S().mode;
}

// Restarts the random sequence so that the new seed takes effect. Delays already running keep
// their old length, while the close delay of an open interstitial is read afresh on each tick.
void AdsMediation::SetSettings(const AdsMediationConfig& settings) {
    S().settings = settings;
    S().randomSeeded = false;
}

const AdsMediationConfig& AdsMediation::Settings() {
    return CurrentSettings();
}

// A repeated call while starting or ready does nothing. Even with no delay the SDK becomes ready
// in Tick, so sdkInitialized is not raised inside this call.
void AdsMediation::InitializeSdk() {
    State& s = S();
    if (s.initialized || s.starting) return;
    s.starting = true;
    s.initRemaining = CurrentSettings().initializeDelay;
    AdsView::Ensure();
}

bool AdsMediation::IsInitialized() {
    return S().initialized;
}

// There is one banner, so a new unit replaces the previous one. The fill mode is read here and not
// again when the delay ends; in Off mode no load is started.
void AdsMediation::CreateBanner(const std::string& unit) {
    State& s = S();
    if (unit.empty()) return;
    s.bannerUnit = unit;
    s.bannerLoaded = false;
    s.bannerRemaining = s.mode == AdsFillMode::Off ? -1.f : CurrentSettings().bannerLoadDelay;
    AdsView::Ensure();
}

void AdsMediation::ShowBanner(const std::string& unit) {
    if (unit == S().bannerUnit) S().bannerWanted = true;
}

void AdsMediation::HideBanner(const std::string& unit) {
    if (unit == S().bannerUnit) S().bannerWanted = false;
}

// An open advertisement hides the banner without changing bannerWanted, so it returns after
// closing with no new call of ShowBanner.
bool AdsMediation::BannerVisible() {
    const State& s = S();
    return s.bannerLoaded && s.bannerWanted && !s.open;
}

void AdsMediation::LoadInterstitial(const std::string& unit) {
    Load(AdFormat::Interstitial, unit);
}

void AdsMediation::ShowInterstitial(const std::string& unit) {
    Show(AdFormat::Interstitial, unit);
}

void AdsMediation::LoadRewardedAd(const std::string& unit) {
    Load(AdFormat::Rewarded, unit);
}

void AdsMediation::ShowRewardedAd(const std::string& unit) {
    Show(AdFormat::Rewarded, unit);
}

bool AdsMediation::IsLoaded(AdFormat format, const std::string& unit) {
    return Contains(LoadedList(format), unit);
}

std::string AdsMediation::ShowMediationDebugger() {
    const State& s = S();
    const auto& settings = CurrentSettings();
    // Indexed by the number of the mode, so the order must match AdsFillMode.
    static const char* const modeNames[] = {"on", "off", "fail"};
    char line[160];
    std::string text = "Ads mediation debugger\n";
    text += std::string("  SDK: ") +
            (s.initialized ? "ready"
             : s.starting  ? "starting"
                           : "not started") +
            ", key " + (s.keySet ? "set (" + std::to_string(s.keyLength) + " characters)" : "not set") + "\n";
    std::snprintf(line, sizeof line, "  fill: %s, fill rate %.0f%%, display failures %.0f%%\n",
                  modeNames[static_cast<int>(s.mode)], settings.fillRate * 100.f,
                  settings.failureRate * 100.f);
    text += line;
    auto units = [&](const char* kind, AdFormat format) {
        // A copy, so pending units can be added for the report without marking them as loaded.
        std::vector<std::string> seen = LoadedList(format);
        for (const PendingLoad& l : s.loads)
            if (l.format == format && !Contains(seen, l.unit)) seen.push_back(l.unit);
        if (seen.empty()) text += std::string("  ") + kind + ": nothing loaded or loading\n";
        for (const std::string& unit : seen)
            text += std::string("  ") + kind + " unit " + MaskedUnit(unit) + ": " +
                    (Contains(LoadedList(format), unit) ? "loaded" : "loading") + "\n";
    };
    units("interstitial", AdFormat::Interstitial);
    units("rewarded", AdFormat::Rewarded);
    text += "  banner unit " + MaskedUnit(s.bannerUnit) + ": " +
            (s.bannerUnit.empty() ? "not created"
             : s.bannerLoaded     ? (BannerVisible() ? "shown" : "hidden")
                                  : "loading") +
            "\n";
    if (s.open)
        text += std::string("  open: ") +
                (s.open->format == AdFormat::Interstitial ? "interstitial" : "rewarded") + "\n";
    Log::Info(text);
    return text;
}

const std::optional<OpenAdState>& AdsMediation::OpenAd() {
    return S().open;
}

// Only the first click on an advertisement is reported, and it does not close the advertisement.
void AdsMediation::ClickOpenAd() {
    State& s = S();
    if (!s.open || s.open->clicked) return;
    s.open->clicked = true;
    EventsOf(s.open->format).clicked.Invoke(s.open->unit);
}

bool AdsMediation::CloseOpenAd() {
    State& s = S();
    if (!s.open || !s.open->closeVisible) return false;
    // The copy keeps the format and unit for the event. The state is cleared and input released
    // before listeners run, because one of them may show the next advertisement: Show would refuse
    // while this one is open, and a later release would undo the new block.
    const OpenAdState closed = *s.open;
    s.open.reset();
    Input::SetBlocked(false);
    EventsOf(closed.format).hidden.Invoke(closed.unit);
    return true;
}

void AdsMediation::Tick(float seconds) {
    State& s = S();
    if (!s.deferred.empty()) {
        // Moved to a local list because a notification may call Show, which can add another; that
        // one then waits for the next tick.
        auto deferred = std::move(s.deferred);
        s.deferred.clear();
        for (auto& notify : deferred)
            notify();
    }
    if (s.starting && (s.initRemaining -= seconds) <= 0.f) {
        s.starting = false;
        s.initialized = true;
        sdkInitialized.Invoke();
    }
    // Follows the start-up step, so loads requested earlier already count down by this tick's
    // seconds when the SDK becomes ready.
    if (s.initialized) FinishLoads(seconds);
    if (s.bannerRemaining > 0.f && (s.bannerRemaining -= seconds) <= 0.f) {
        s.bannerLoaded = true;
        bannerLoaded.Invoke(s.bannerUnit);
    }
    if (s.open) {
        OpenAdState& open = *s.open;
        open.secondsShown += seconds;
        if (open.format == AdFormat::Interstitial) {
            open.closeVisible = open.secondsShown >= CurrentSettings().interstitialCloseDelay;
        } else if (!open.rewardGranted && open.secondsShown >= open.length) {
            // Set before the event so that the reward is given once per advertisement.
            open.rewardGranted = true;
            rewardReceived.Invoke(open.unit);
        }
    }
}

void AdsMediation::Reset() {
    // Must come before the state is replaced, as afterwards nothing tells that input was blocked.
    if (S().open) Input::SetBlocked(false);
    S() = State{};
    // The events live outside State, so their listeners are removed one by one.
    sdkInitialized.Clear();
    for (AdFormatEvents* events : {&interstitial, &rewarded}) {
        events->loaded.Clear();
        events->loadFailed.Clear();
        events->displayFailed.Clear();
        events->clicked.Clear();
        events->hidden.Clear();
    }
    rewardReceived.Clear();
    bannerLoaded.Clear();
    AdsView::Forget();
}

} // namespace Engine::Services
