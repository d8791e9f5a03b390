/*
 * Holds a tree of volume groups set in decibels and turns them into linear gain. The constructor
 * adds Master first, and each later group gets a parent, so Gain can multiply its way up to the
 * root. Load adds groups in file order on top of that root, while SetFloat and GetFloat reach a
 * group's volume through its parameter name.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"

#include <cmath>

namespace Engine {

TARVIO_REGISTER_ASSET(AudioMixer);

float AudioMixerGroup::Gain() const {
    float gain = AudioMixer::DecibelsToGain(volumeDb_);
    // Multiplying gains adds decibels: -6 dB under a -6 dB parent plays at -12 dB, about 0.25. A
    // silent parent silences everything below it.
    return parent_ ? gain * parent_->Gain() : gain;
}

AudioMixer::AudioMixer() {
    AddGroup("Master");
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) {
    for (auto& g : groups_)
        if (g->name_ == name) return g.get();
    return nullptr;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent,
                                      const std::string& parameter) {
    auto group = std::make_unique<AudioMixerGroup>();
    group->name_ = name;
    group->parameter_ = parameter;
    // The first group becomes the root whatever parent is passed; later ones without a parent hang
    // from it.
    group->parent_ = groups_.empty() ? nullptr : (parent ? parent : groups_.front().get());
    groups_.push_back(std::move(group));
    return groups_.back().get();
}

void AudioMixer::Load(const AssetReader& reader) {
    for (size_t i = 0; i < reader.Count("groups"); ++i) {
        AssetReader g = reader.Element("groups", i);
        std::string name, parentName = "Master", parameter;
        float volume = 0.f;
        g.ReadRequired("name", name);
        g.Read("parent", parentName);
        g.Read("parameter", parameter);
        g.Read("volume", volume);
        // Looks just at groups added so far, so a parent must be listed before its children.
        // Master already exists, so the default resolves.
        AudioMixerGroup* parent = FindGroup(parentName);
        if (!parent) g.Fail("parent", "names no group defined before it: \"" + parentName + "\"");
        // An entry named Master configures the existing root instead of adding a second one.
        AudioMixerGroup* group = name == "Master" ? Master() : AddGroup(name, parent);
        group->parameter_ = parameter;
        group->volumeDb_ = volume;
    }
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    // Groups without a parameter are skipped, so an empty name matches nothing; if two share a
    // name, the first one is set.
    for (auto& g : groups_)
        if (!g->parameter_.empty() && g->parameter_ == parameter) {
            g->volumeDb_ = decibels;
            return true;
        }
    return false;
}

// When nothing matches, `decibels` keeps the caller's value.
bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    for (const auto& g : groups_)
        if (!g->parameter_.empty() && g->parameter_ == parameter) {
            decibels = g->volumeDb_;
            return true;
        }
    return false;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // -80 dB is the mixer's silence.
    if (decibels <= -80.f) return 0.f;
    // Every 20 dB is a factor of ten: 0 gives 1, and -20 gives 0.1.
    return std::pow(10.f, decibels / 20.f);
}

} // namespace Engine
