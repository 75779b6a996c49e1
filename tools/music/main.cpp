// music_maker: renders one score of the game's music into WAV files.
//   music_maker <file.score> <out-prefix>
// writes <out-prefix>_intro.wav (when the score has an intro) and <out-prefix>_loop.wav,
// 16-bit mono at 48 kHz, and prints each clip's length in samples and bars. A mistake in
// the score is printed as file:line:column: message, with exit status 1.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "MusicRenderer.h"
#include "ScoreError.h"
#include "ScoreReader.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: music_maker <file.score> <out-prefix>\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string prefix = argv[2];
    std::ifstream in(source);
    if (!in) {
        std::cerr << "music_maker: cannot read " << source << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    music::Score score;
    try {
        score = music::ScoreReader::Read(text.str());
    } catch (const music::ScoreError& error) {
        std::cerr << source << ":" << error.what() << "\n";
        return 1;
    }
    auto clips = music::MusicRenderer::Render(score);
    music::MusicRenderer::Level(clips);
    const auto write = [&](const std::string& part, const std::vector<float>& samples, int bars) {
        const std::string file = prefix + "_" + part + ".wav";
        if (!music::WavFile::Write(file, samples, music::Score::SampleRate)) {
            std::cerr << "music_maker: cannot write " << file << "\n";
            return false;
        }
        std::cout << file << ": " << samples.size() << " samples, " << bars
                  << (bars == 1 ? " bar\n" : " bars\n");
        return true;
    };
    if (score.intro && !write("intro", clips.intro, score.intro->bars)) return 1;
    return write("loop", clips.loop, score.loop.bars) ? 0 : 1;
}
