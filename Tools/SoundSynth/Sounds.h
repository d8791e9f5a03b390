// The game's sounds: each function synthesises one clip at the given sample rate, unnormalised.
#pragma once

#include "Dsp.h"

namespace SoundSynth {

// Seamless one-second loops for the car.
Buffer makeEngineLoop(int sampleRate);
Buffer makeSkidLoop(int sampleRate);

// Interface and game-event one-shots.
Buffer makeClick(int sampleRate);
Buffer makeButtonPress(int sampleRate);
Buffer makeCoin(int sampleRate);
Buffer makeWhoosh(int sampleRate);
Buffer makeLose(int sampleRate);
Buffer makeFinishFanfare(int sampleRate);

// The music playlist, index 0 to 2.
Buffer makeMusic(int index, int sampleRate);

} // namespace SoundSynth
