/*
 * Holds 16-bit sound at one fixed sample rate, either converted in full when made or delivered
 * later in pieces. For a `Later` clip, Prepare starts the deliverer, which fills Storage,
 * publishes progress with MarkReady and ends with Finish. Readers see only the published frames,
 * through Pcm, or block in AwaitFrames. Atomic counters and flags order the writes between the two
 * sides, and Release returns the clip to its unasked state once the delivery has finished.
 */
#include "runtime/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

// Converts by linear interpolation between neighbouring frames. For a source at half the clip
// rate, 3 frames become 6: output 1 lies halfway between inputs 0 and 1, and output 5 repeats the
// last input.
std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& in, std::size_t channels,
                                   int sampleRate) {
    const auto inFrames = static_cast<std::int64_t>(in.size() / channels);
    const std::int64_t outFrames = (inFrames * AudioClip::SampleRate + sampleRate / 2) / sampleRate;
    std::vector<std::int16_t> out(static_cast<std::size_t>(outFrames) * channels);
    for (std::int64_t i = 0; i < outFrames; ++i) {
        // Exact integer position, so long clips do not drift.
        const std::int64_t position = i * sampleRate;
        const auto index = static_cast<std::size_t>(position / AudioClip::SampleRate);
        const float t =
            static_cast<float>(position % AudioClip::SampleRate) / AudioClip::SampleRate;
        // Past the last frame there is no neighbour, so the last one is held. Empty input gives no
        // output frames, so `inFrames - 1` is never used with 0 frames.
        const std::size_t next = std::min(index + 1, static_cast<std::size_t>(inFrames - 1));
        for (std::size_t c = 0; c < channels; ++c) {
            const float a = in[index * channels + c];
            const float b = in[next * channels + c];
            out[static_cast<std::size_t>(i) * channels + c] =
                static_cast<std::int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::span<const float> stereo)
    : AudioClip(FromSamples(stereo, 2, SampleRate)) {}

// `_pcm` and `_frames` are computed from `_samples` and `_channels`, so those two must be declared
// before them in the class.
AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels)
    : _samples(std::move(samples)),
      _pcm(_samples.data()),
      _channels(static_cast<std::size_t>(channels)),
      _frames(_samples.size() / _channels) {}

AudioClip::~AudioClip() = default;

// The length and channel count are fixed now, before a sample exists; the memory is allocated on
// the first call to Storage.
std::shared_ptr<const AudioClip> AudioClip::Later(std::size_t frames, int channels,
                                                  Deliverer deliver) {
    CheckFormat(channels, SampleRate);
    auto clip = std::make_shared<AudioClip>();
    clip->_channels = static_cast<std::size_t>(channels);
    clip->_frames = frames;
    clip->_later = std::make_unique<Delivery>();
    clip->_later->deliver = std::move(deliver);
    return clip;
}

void AudioClip::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    // The exchange lets just one of several simultaneous callers start the delivery. Ordinary
    // clips, and clips already asked for, need nothing.
    if (!clip || !clip->_later || clip->_later->asked.exchange(true)) return;
    // Made `Later` by this class, never as a const object: only its delivery is written.
    clip->_later->deliver(std::const_pointer_cast<AudioClip>(clip));
}

// Returns false only while a delivery is still under way; true means that no delivered samples are
// held. Spans taken from Pcm earlier point into the freed memory, so they must no longer be in
// use.
bool AudioClip::Release(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || !clip->_later || !clip->_later->asked.load()) return true;
    if (!clip->_later->finished.load(std::memory_order_acquire)) return false;
    // As in Prepare: only the delivery of a clip made `Later` is written.
    const std::shared_ptr<AudioClip> own = std::const_pointer_cast<AudioClip>(clip);
    own->_later->ready.store(0, std::memory_order_release);
    own->_later->finished.store(false);
    own->_later->room.reset();
    own->_pcm = nullptr;
    // Cleared last: a new Prepare can start a delivery as soon as this is false, so the old state
    // has to be gone by then.
    own->_later->asked.store(false);
    return true;
}

// Blocks until that many frames are published, so Prepare must have been called or nothing will
// end the wait. A request beyond the end is cut to the clip's length, which Finish always reaches.
void AudioClip::AwaitFrames(std::size_t frames) const {
    if (!_later) return;
    frames = std::min(frames, _frames);
    for (std::size_t ready = ReadyFrames(); ready < frames; ready = ReadyFrames()) {
        _later->ready.wait(ready, std::memory_order_acquire);
    }
}

std::span<const std::int16_t> AudioClip::Pcm() const {
    // MarkReady sets `_pcm` before it publishes a count, so on a `Later` clip a count above 0
    // means that the pointer is set.
    const std::size_t ready = ReadyFrames();
    if (ready == 0) return {};
    return {_pcm, ready * _channels};
}

std::span<std::int16_t> AudioClip::Storage() {
    if (!_later) return _samples;
    if (!_later->room) {
        // Left uninitialised (the web's library has no make_unique_for_overwrite).
        _later->room.reset(new std::int16_t[_frames * _channels]);
        _pcm = _later->room.get();
    }
    return {_later->room.get(), _frames * _channels};
}

void AudioClip::MarkReady(std::size_t frames) {
    if (!_later) return;
    // Makes sure the memory exists before any frame is announced, even if the deliverer has not
    // asked for it yet.
    Storage();
    // The release order makes the samples written before this call visible to a reader that sees
    // the new count.
    _later->ready.store(std::min(frames, _frames), std::memory_order_release);
    _later->ready.notify_all();
}

void AudioClip::Finish() {
    const std::span<std::int16_t> room = Storage();
    // Whatever was not delivered becomes silence. A stereo clip of 1000 frames with 600 ready is
    // zeroed from sample 1200 to 2000, so a delivery that stops early still completes the clip.
    std::fill(room.begin() + static_cast<std::ptrdiff_t>(ReadyFrames() * _channels), room.end(),
              std::int16_t{0});
    MarkReady(_frames);
    // Set after the last write to the samples, because Release may free them from here on.
    if (_later) _later->finished.store(true, std::memory_order_release);
}

void AudioClip::CheckFormat(int channels, int sampleRate) {
    if (channels != 1 && channels != 2) {
        throw std::runtime_error(std::to_string(channels) +
                                 " channels (only mono and stereo are supported)");
    }
    if (sampleRate < MinSourceRate || sampleRate > MaxSourceRate) {
        throw std::runtime_error("a sample rate of " + std::to_string(sampleRate) +
                                 " Hz (it must be " + std::to_string(MinSourceRate) + " to " +
                                 std::to_string(MaxSourceRate) + " Hz)");
    }
}

AudioClip AudioClip::FromPcm16(std::vector<std::int16_t> interleaved, int channels,
                               int sampleRate) {
    CheckFormat(channels, sampleRate);
    const auto step = static_cast<std::size_t>(channels);
    // Drops an incomplete last frame: 7 stereo samples become 6.
    interleaved.resize(interleaved.size() / step * step);
    if (sampleRate != SampleRate) interleaved = Resample(interleaved, step, sampleRate);
    return AudioClip(std::move(interleaved), channels);
}

AudioClip AudioClip::FromSamples(std::span<const float> interleaved, int channels, int sampleRate) {
    std::vector<std::int16_t> pcm(interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), pcm.begin(), ToPcm16);
    return FromPcm16(std::move(pcm), channels, sampleRate);
}

std::int16_t AudioClip::ToPcm16(float value) {
    // NaN and infinities become silence; clamp would let NaN through to lround, which has no
    // defined result for it.
    if (!std::isfinite(value)) return 0;
    // Full scale is 32768 so that 16-bit sources (decoded as value / 32768) come back
    // exactly; +1.0 itself is one step past the top and lands on it.
    const long rounded = std::lround(std::clamp(value, -1.0f, 1.0f) * 32768.0f);
    return static_cast<std::int16_t>(std::min(rounded, 32767L));
}

}  // namespace rt
