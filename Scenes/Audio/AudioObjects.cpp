/*
 * Builds the music player, the sounds manager, the race-end sounds and the focus pause as separate
 * objects in the given scene. They hold no pointers to one another; what links the first two is
 * the mixer asset, which the sounds manager receives whole and whose "Music" group the music
 * source plays through. The first three get their assets through a wiring struct once the
 * component exists.
 */
#include "Scenes/Audio/AudioObjects.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Architecture/StateMachine/StateSO.h"
#include "Runtime/Audio/AudioClipVolumeAnimationSo.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioMusicContainerSo.h"
#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"
#include "Runtime/Audio/RaceEndSounds.h"
#include "Runtime/Audio/SoundsManager.h"
#include "Runtime/Framework/Focus/FocusPause.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/Wire.h"

namespace Scenes {

void BuildAudioObjects(Engine::Scene& scene) {
    using Engine::AssetDatabase;
    using namespace Tarvio::Runtime::Systems::Audio;
    // The mixer is dereferenced below without a null test, so this asset has to be loadable before
    // the builder runs.
    auto* mixer = AssetDatabase::Load<Engine::AudioMixer>(Assets::GameMixer);

    auto* music = Engine::GameObject::Create("Audio Manager", &scene);
    auto* source = music->AddComponent<Engine::AudioSource>();
    source->SetOutputGroup(mixer->FindGroup("Music"));
    auto* player = music->AddComponent<AudioManager>();
    // The source sits on the same object as the manager that drives it, so the two share one
    // lifetime.
    player->wiring.musicSource = source;
    WireRequired(player->wiring.musicContainer, Assets::MusicPlaylist);
    WireRequired(player->wiring.musicVolumeAnimation, Assets::MusicVolumeAnimation);
    WireRequired(player->wiring.switchTrackChannel, Assets::SwitchTrackChannel);
    WireRequired(player->wiring.switchMusicVolumeChannel, Assets::SwitchMusicVolumeChannel);

    auto* sounds = Engine::GameObject::Create("Sounds Manager", &scene)->AddComponent<SoundsManager>();
    sounds->wiring.soundsMixer = mixer;
    using SOArchitecture::StateMachine::StateSO;
    for (const char* state :
         {Assets::PreGameState, Assets::GameplayState, Assets::WinState, Assets::GameOverState})
        sounds->wiring.availableSoundStates.push_back(AssetDatabase::Load<StateSO>(state));

    auto* stings = Engine::GameObject::Create("Race End Sounds", &scene)->AddComponent<RaceEndSounds>();
    WireRequired(stings->wiring.leaveGameplayChannel, Assets::LeaveGameplayChannel);
    stings->wiring.winClip = Engine::AudioClips::Load("finish_fanfare");
    stings->wiring.loseClip = Engine::AudioClips::Load("lose");

    // This component takes no wiring here, so its pointer is not kept.
    Engine::GameObject::Create("Focus Pause", &scene)->AddComponent<Corvex::Scripts::Systems::FocusPause>();
}

} // namespace Scenes
