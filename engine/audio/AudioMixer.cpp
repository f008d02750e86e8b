#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/Decibels.h"

namespace engine {

namespace {

constexpr float kMaxDecibels = 20.0f;
constexpr float kMinCutoffHz = 10.0f;
constexpr float kMaxCutoffHz = 22000.0f;
constexpr double kMaxAdvanceSeconds = 10.0;

constexpr std::array<std::pair<std::string_view, MixerGroup>, 3> kExposedVolumes{{
    {"bgmusic", MixerGroup::Music},
    {"fxs", MixerGroup::Effects},
    {"disco", MixerGroup::Disco},
}};

std::size_t BusIndex(MixerGroup group) {
    return static_cast<std::size_t>(group);
}

// At the end of its range a filter is left out: the sound is unchanged, and a muted group or
// a stopped source is silent at once rather than after the filter's faint tail.
void FilterUnlessNeutral(BiquadFilter& filter, float neutralHz, float* samples, int frames) {
    if (filter.Cutoff() == neutralHz) {
        filter.Reset();
    } else {
        filter.Process(samples, frames);
    }
}

}  // namespace

AudioMixer::AudioMixer()
    : highPass_(BiquadFilter::Kind::HighPass, kMinCutoffHz, AudioClip::kSampleRate),
      lowPass_(BiquadFilter::Kind::LowPass, kMaxCutoffHz, AudioClip::kSampleRate) {}

std::shared_ptr<AudioSource> AudioMixer::CreateSource(MixerGroup group) {
    std::shared_ptr<AudioSource> source(new AudioSource(group));
    sources_.push_back(source);
    return source;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    if (std::isnan(value)) {
        return false;
    }
    if (Bus* bus = ExposedBus(name)) {
        // Kept as set (the game reads back its -99 dB); anything at or below the floor is silent.
        bus->volumeDecibels = std::min(value, kMaxDecibels);
        bus->gain.SetTarget(DecibelsToGain(std::max(bus->volumeDecibels, kSilentDecibels)));
        return true;
    }
    if (BiquadFilter* filter = ExposedFilter(name)) {
        filter->SetCutoff(std::clamp(value, kMinCutoffHz, kMaxCutoffHz));
        return true;
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    if (const Bus* bus = ExposedBus(name)) {
        value = bus->volumeDecibels;
        return true;
    }
    if (const BiquadFilter* filter = ExposedFilter(name)) {
        value = filter->Cutoff();
        return true;
    }
    return false;
}

AudioMixer::Bus* AudioMixer::ExposedBus(std::string_view name) {
    return const_cast<Bus*>(std::as_const(*this).ExposedBus(name));
}

const AudioMixer::Bus* AudioMixer::ExposedBus(std::string_view name) const {
    const auto found = std::find_if(kExposedVolumes.begin(), kExposedVolumes.end(),
                                    [name](const auto& entry) { return entry.first == name; });
    return found == kExposedVolumes.end() ? nullptr : &buses_[BusIndex(found->second)];
}

BiquadFilter* AudioMixer::ExposedFilter(std::string_view name) {
    return const_cast<BiquadFilter*>(std::as_const(*this).ExposedFilter(name));
}

const BiquadFilter* AudioMixer::ExposedFilter(std::string_view name) const {
    if (name == "highpass") {
        return &highPass_;
    }
    if (name == "lowpass") {
        return &lowPass_;
    }
    return nullptr;
}

void AudioMixer::Render(float* out, int frames) {
    for (int done = 0; done < frames;) {
        const int block = std::min(frames - done, kBlockFrames);
        RenderBlock(out + done, block);
        done += block;
    }
}

void AudioMixer::Advance(float seconds) {
    if (!(seconds > 0.0f)) {
        return;
    }
    // A longer step (a phone waking up) is not caught up in full.
    pendingFrames_ +=
        std::min(static_cast<double>(seconds), kMaxAdvanceSeconds) * AudioClip::kSampleRate;
    // The fraction of a frame is carried over, so many short steps add up to the right time.
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    std::array<float, kBlockFrames> dropped;
    for (auto left = static_cast<long>(whole); left > 0; left -= kBlockFrames) {
        RenderBlock(dropped.data(), static_cast<int>(std::min<long>(left, kBlockFrames)));
    }
}

void AudioMixer::RenderBlock(float* out, int frames) {
    MixSources(frames);

    // Most of the time only the music plays: a group with nothing in it adds nothing, and
    // is neither mixed nor cleared.
    float* master = buses_[BusIndex(MixerGroup::Master)].samples.data();
    for (const auto& [name, group] : kExposedVolumes) {
        Bus& bus = buses_[BusIndex(group)];
        if (bus.sounding) {
            bus.gain.MixInto(bus.samples.data(), master, frames);
        } else {
            bus.gain.Advance(frames);
        }
    }
    FilterUnlessNeutral(highPass_, kMinCutoffHz, master, frames);
    FilterUnlessNeutral(lowPass_, kMaxCutoffHz, master, frames);
    std::transform(master, master + frames, out,
                   [](float sample) { return std::clamp(sample, -1.0f, 1.0f); });

    for (Bus& bus : buses_) {
        if (std::exchange(bus.sounding, false)) {
            std::fill_n(bus.samples.begin(), frames, 0.0f);
        }
    }
    // The filters work in place: the master bus holds their tail even when nothing sounded.
    std::fill_n(master, frames, 0.0f);
}

void AudioMixer::MixSources(int frames) {
    std::erase_if(sources_,
                  [](const std::weak_ptr<AudioSource>& source) { return source.expired(); });
    for (const auto& weak : sources_) {
        const std::shared_ptr<AudioSource> source = weak.lock();
        if (source->IsPlaying()) {
            Bus& bus = buses_[BusIndex(source->Group())];
            source->MixInto(bus.samples.data(), scratch_.data(), frames);
            bus.sounding = true;
        }
    }
}

}  // namespace engine
