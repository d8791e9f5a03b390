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

namespace Scenes {

void BuildAudioObjects(Engine::Scene& scene) {
    using Engine::AssetDatabase;
    using namespace Tarvio::Runtime::Systems::Audio;
    auto* mixer = AssetDatabase::Load<Engine::AudioMixer>(Assets::GameMixer);

    auto* music = Engine::GameObject::Create("Audio Manager", &scene);
    auto* source = music->AddComponent<Engine::AudioSource>();
    source->SetOutputGroup(mixer->FindGroup("Music"));
    auto* player = music->AddComponent<AudioManager>();
    player->musicSource = source;
    player->musicContainer = AssetDatabase::Load<AudioMusicContainerSo>(Assets::MusicPlaylist);
    player->musicVolumeAnimation =
        AssetDatabase::Load<AudioClipVolumeAnimationSo>(Assets::MusicVolumeAnimation);
    player->switchTrackChannel =
        AssetDatabase::Load<SOArchitecture::Channels::VoidChannelSO>(Assets::SwitchTrackChannel);
    player->switchMusicVolumeChannel =
        AssetDatabase::Load<Channels::SwitchAudioVolumeChannelSo>(Assets::SwitchMusicVolumeChannel);

    auto* sounds = Engine::GameObject::Create("Sounds Manager", &scene)->AddComponent<SoundsManager>();
    sounds->soundsMixer = mixer;
    using SOArchitecture::StateMachine::StateSO;
    for (const char* state :
         {Assets::PreGameState, Assets::GameplayState, Assets::WinState, Assets::GameOverState})
        sounds->availableSoundStates.push_back(AssetDatabase::Load<StateSO>(state));

    auto* stings = Engine::GameObject::Create("Race End Sounds", &scene)->AddComponent<RaceEndSounds>();
    stings->leaveGameplayChannel =
        AssetDatabase::Load<Tarvio::GameFlow::Channels::LeaveGameplayChannelSo>(Assets::LeaveGameplayChannel);
    stings->winClip = Engine::AudioClips::Load("finish_fanfare");
    stings->loseClip = Engine::AudioClips::Load("lose");

    Engine::GameObject::Create("Focus Pause", &scene)->AddComponent<Corvex::Scripts::Systems::FocusPause>();
}

} // namespace Scenes
