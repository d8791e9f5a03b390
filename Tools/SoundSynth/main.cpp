// sound-synth: writes every sound of the game into a folder as WAV files. The output is the same on
// every run (fixed seeds), so Assets/Sounds can always be regenerated from this tool; make-sounds
// beside it runs it and stores the music as Ogg Vorbis.
#include "Sounds.h"
#include "Wav.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace SoundSynth;

constexpr int EffectRate = 44100;
constexpr int MusicRate = 22050; // mono music at half rate keeps the playlist small
constexpr double PeakDb = -3.0;

struct Clip {
    std::string file;
    int sampleRate;
    std::function<Buffer(int)> make;
    bool oneShot; // one-shots get edge fades; loops must keep their seamless ends untouched
};

std::vector<Clip> clips() {
    return {
        {"engine_loop.wav", EffectRate, makeEngineLoop, false},
        {"skid_loop.wav", EffectRate, makeSkidLoop, false},
        {"click.wav", EffectRate, makeClick, true},
        {"button_press.wav", EffectRate, makeButtonPress, true},
        {"coin.wav", EffectRate, makeCoin, true},
        {"whoosh.wav", EffectRate, makeWhoosh, true},
        {"lose.wav", EffectRate, makeLose, true},
        {"finish_fanfare.wav", EffectRate, makeFinishFanfare, true},
        {"music_1.wav", MusicRate, [](int rate) { return makeMusic(0, rate); }, true},
        {"music_2.wav", MusicRate, [](int rate) { return makeMusic(1, rate); }, true},
        {"music_3.wav", MusicRate, [](int rate) { return makeMusic(2, rate); }, true},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound-synth OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::cerr << "sound-synth: cannot create " << dir.string() << ": " << error.message() << "\n";
        return 1;
    }
    for (const Clip& clip : clips()) {
        Buffer samples = clip.make(clip.sampleRate);
        if (clip.oneShot) fadeEdges(samples, clip.sampleRate, 0.002, 0.01);
        normalise(samples, PeakDb);
        const std::string path = (dir / clip.file).string();
        if (!writeWav(path, samples, clip.sampleRate)) return 1;
        std::cout << path << ": " << static_cast<double>(samples.size()) / clip.sampleRate << " s\n";
    }
    return 0;
}
