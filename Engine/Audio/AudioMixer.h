// The audio mixer: named groups in a tree (every group's parent is another group or the master),
// each with a volume in decibels, and exposed parameters that name a group's volume
// ("SoundsVolume"). Authored as a settings asset:
//   {"type": "AudioMixer", "groups": [{"name": "Sounds", "parent": "Master", "volume": 0,
//    "parameter": "SoundsVolume"}]}
#pragma once

#include "Engine/Core/Asset.h"

#include <string>
#include <vector>

namespace Engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& Name() const { return name_; }
    float VolumeDb() const { return volumeDb_; }
    // Linear gain of this group and every group above it.
    float Gain() const;

private:
    friend class AudioMixer;
    std::string name_;
    std::string parameter_;
    float volumeDb_ = 0.f;
    AudioMixerGroup* parent_ = nullptr;
};

class AudioMixer : public Asset {
public:
    AudioMixer();
    void Load(const AssetReader& reader) override;

    AudioMixerGroup* Master() { return groups_.front().get(); }
    AudioMixerGroup* FindGroup(const std::string& name);
    AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr,
                              const std::string& parameter = "");

    // False when no group exposes the parameter.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;

    static float DecibelsToGain(float decibels);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

} // namespace Engine
