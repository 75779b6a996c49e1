#include "MusicRenderer.h"

#include <algorithm>
#include <cmath>

#include "DrumKit.h"
#include "Instrument.h"

namespace music {
namespace {

constexpr double PeakCeiling = 0.708;   // -3 dBFS
constexpr double LoudnessTarget = 0.1;  // -20 dBFS RMS
/// Room past a section's end for the longest release and the crash to ring out in.
constexpr std::int64_t TailSamples = 12 * Score::SampleRate;
/// How long the intro takes to cross over into the loop's last moments.
constexpr std::size_t CrossOver = Score::SampleRate / 40;

double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (const float s : samples) sum += double(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

}  // namespace

MusicRenderer::Clips MusicRenderer::Render(const Score& score) {
    Clips clips;
    if (score.intro) clips.intro = RenderSection(score, *score.intro, false);
    clips.loop = RenderSection(score, score.loop, true);
    // The loop starts with what rings on from its own end, so the intro ends by fading
    // over into the loop's last moments (taking any drum or echo of its own still sounding
    // with it): it then meets the loop exactly as the loop meets itself.
    const std::size_t span = std::min({CrossOver, clips.intro.size(), clips.loop.size()});
    const std::size_t intro = clips.intro.size() - span;
    const std::size_t loop = clips.loop.size() - span;
    for (std::size_t i = 0; i < span; ++i) {
        const float weight = float(i + 1) / float(span);
        clips.intro[intro + i] =
            clips.intro[intro + i] * (1.0f - weight) + clips.loop[loop + i] * weight;
    }
    return clips;
}

void MusicRenderer::Level(Clips& clips) {
    float peak = 0.0f;
    for (const auto* clip : {&clips.intro, &clips.loop}) {
        for (const float s : *clip) peak = std::max(peak, std::abs(s));
    }
    const double rms = Rms(clips.loop);
    if (peak <= 0.0f || rms <= 0.0) return;
    const double gain = std::min(PeakCeiling / peak, LoudnessTarget / rms);
    for (auto* clip : {&clips.intro, &clips.loop}) {
        for (float& s : *clip) s = float(s * gain);
    }
}

std::vector<float> MusicRenderer::RenderSection(const Score& score, const Section& section,
                                                bool loops) {
    const std::int64_t length = section.bars * score.SamplesPerBar();
    std::vector<float> dry(std::size_t(length + TailSamples), 0.0f);
    std::vector<float> send(dry.size(), 0.0f);
    for (const Track& track : section.tracks) {
        const InstrumentSettings& settings = score.instruments.at(track.instrument);
        const Instrument instrument(settings);
        for (const Note& note : track.notes) {
            const std::int64_t start = score.SampleAt(note.start);
            const std::int64_t gate = score.SampleAt(note.start + note.length) - start;
            const std::int64_t limit = loops ? -1 : length - start;
            const auto add = [&](const std::vector<float>& samples) {
                const std::size_t count = std::min(samples.size(), dry.size() - std::size_t(start));
                for (std::size_t i = 0; i < count; ++i) {
                    dry[start + i] += samples[i];
                    send[start + i] += float(samples[i] * settings.echo);
                }
            };
            for (const int pitch : note.pitches) {
                add(instrument.Play(pitch, note.velocity, gate, limit));
            }
            for (const Drum drum : note.drums) {
                add(DrumKit::Hit(drum, note.velocity * settings.volume,
                                 std::uint32_t(start * 7 + int(drum)), limit));
            }
        }
    }
    if (loops) {
        for (auto* bus : {&dry, &send}) {
            for (std::size_t i = std::size_t(length); i < bus->size(); ++i) {
                (*bus)[i % std::size_t(length)] += (*bus)[i];
            }
        }
    }
    dry.resize(std::size_t(length));
    send.resize(std::size_t(length));
    AddEcho(score, dry, send, loops);
    return dry;
}

void MusicRenderer::AddEcho(const Score& score, std::vector<float>& dry,
                            const std::vector<float>& send, bool loops) {
    const auto delay = std::size_t(score.SampleAt(score.echoTicks));
    const std::size_t length = dry.size();
    if (delay == 0 || delay >= length) return;
    // Each echo is the send and the last echo, one delay back. On a loop "back" wraps round
    // to the loop's end, and passing over the loop again until the feedback has died away
    // leaves the echo as it settles once the loop has played a while.
    std::vector<float> echo(length, 0.0f);
    int passes = 1;
    if (loops && score.echoFeedback > 0.0) {
        const double repeatsToSilence = std::log(1e-5) / std::log(score.echoFeedback);
        passes = 1 + int(std::ceil(repeatsToSilence * delay / length));
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t n = 0; n < length; ++n) {
            if (n < delay && !loops) continue;
            const std::size_t back = (n + length - delay) % length;
            echo[n] = send[back] + float(score.echoFeedback) * echo[back];
        }
    }
    for (std::size_t n = 0; n < length; ++n) dry[n] += echo[n];
}

}  // namespace music
