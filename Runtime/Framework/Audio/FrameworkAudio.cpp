/*
 * Plays one-shot effects through a single audio source that is made at start-up, and keeps a muted
 * flag in memory that mirrors the save store. PlaySfx checks both and drops the sound without an
 * error when it can't be played. The settings asset supplies the mixer and group for the source's
 * output.
 */
#include "Runtime/Framework/Audio/FrameworkAudio.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Weak.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Framework/Audio/FrameworkAudioSettings.h"
#include "Runtime/Framework/Core/CorvexCore.h"

namespace Corvex::Scripts::Systems {

TARVIO_REGISTER_ASSET(FrameworkAudioSettings);

void FrameworkAudioSettings::Load(const Engine::AssetReader& reader) {
    reader.Ref("mixer", mixer);
    reader.Read("group", group);
}

// The last argument names a dependency: that class's initialiser runs before this one.
CORVEX_INVOKE_ON_APP_LAUNCH(AudioManager, Initialize, "PubSubManager");

namespace {
// Held weakly, as the source belongs to its game object; once that is destroyed, Get() gives null
// and PlaySfx does nothing.
Engine::Weak<Engine::AudioSource> s_source;
bool s_muted = false;
bool s_initialized = false;
} // namespace

void AudioManager::Initialize() {
    s_muted = Engine::SaveStore::Main().GetBool(MutedKey, false);
    auto* holder = Engine::GameObject::Create("Audio Manager Behaviour", CorvexCore::BehavioursHolder());
    auto* source = holder->AddComponent<Engine::AudioSource>();
    // Without settings or a mixer no output group is set, and the service still starts.
    if (auto* settings = Engine::AssetDatabase::TryLoad<FrameworkAudioSettings>(SettingsName);
        settings && settings->mixer)
        source->SetOutputGroup(settings->mixer->FindGroup(settings->group));
    s_source = source;
    s_initialized = true;
}

bool AudioManager::IsInitialized() {
    // The flag alone isn't enough, since it stays true after the source is destroyed.
    return s_initialized && s_source;
}

void AudioManager::PlaySfx(const Engine::AudioClip* clip, float volume) {
    if (s_muted || !clip) return;
    if (Engine::AudioSource* source = s_source.Get()) source->PlayOneShot(clip, volume);
}

bool AudioManager::IsMuted() {
    return s_muted;
}

void AudioManager::SetMuted(bool muted) {
    // Affects only sounds started from now on; one already playing isn't stopped here.
    s_muted = muted;
    Engine::SaveStore::Main().SetBool(MutedKey, muted);
}

Engine::AudioSource* AudioManager::EffectsSource() {
    return s_source.Get();
}

void AudioManager::Reset() {
    // Clears the state in memory only: the saved flag stays and is read again by the next
    // Initialize.
    s_source = nullptr;
    s_muted = false;
    s_initialized = false;
}

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 760,
                                           "Corvex::Scripts::Systems::AudioManager",
                                           &Corvex::Scripts::Systems::AudioManager::Reset};
} // namespace
