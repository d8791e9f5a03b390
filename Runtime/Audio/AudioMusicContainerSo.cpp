/*
 * Turns the clip names of a playlist asset into clip pointers, kept in file order so an index
 * means the same in both.
 */
#include "Runtime/Audio/AudioMusicContainerSo.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"

#include <stdexcept>
#include <string>

namespace Tarvio::Runtime::Systems::Audio {

TARVIO_REGISTER_ASSET(AudioMusicContainerSo);

void AudioMusicContainerSo::Load(const Engine::AssetReader& reader) {
    std::vector<std::string> names;
    reader.Read("gameMusic", names);
    // Loading again replaces the list instead of adding to it.
    gameMusic.clear();
    for (size_t i = 0; i < names.size(); ++i) {
        try {
            gameMusic.push_back(Engine::AudioClips::Load(names[i]));
        } catch (const std::exception& e) {
            // Names the failing entry: a bad second name is reported as "gameMusic[1]".
            reader.Fail("gameMusic[" + std::to_string(i) + "]", e.what());
        }
    }
}

const Engine::AudioClip* AudioMusicContainerSo::GetAudioClip(int index) const {
    // Tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= Count())
        throw std::out_of_range("music clip " + std::to_string(index) + " is outside the playlist of " +
                                std::to_string(Count()) + " in " + Name());
    return gameMusic[static_cast<size_t>(index)];
}

} // namespace Tarvio::Runtime::Systems::Audio
