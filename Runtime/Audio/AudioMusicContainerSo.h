// The music playlist: clips named by their file stem under Assets/Sounds.
//   {"type": "AudioMusicContainerSo", "gameMusic": ["music_1", "music_2"]}
#pragma once

#include "Engine/Core/Asset.h"

#include <vector>

namespace Engine {
class AudioClip;
}

namespace Tarvio::Runtime::Systems::Audio {

class AudioMusicContainerSo : public Engine::Asset {
public:
    void Load(const Engine::AssetReader& reader) override;

    int Count() const { return static_cast<int>(gameMusic.size()); }
    // Throws std::out_of_range for an index outside the list.
    const Engine::AudioClip* GetAudioClip(int index) const;
    const Engine::AudioClip* operator[](int index) const { return GetAudioClip(index); }

    std::vector<const Engine::AudioClip*> gameMusic;
};

} // namespace Tarvio::Runtime::Systems::Audio
