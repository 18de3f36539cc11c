/*
 * Makes test media by running ffmpeg in a shell, and measures what the players give back. The two
 * writers compose arguments, with ToneInput describing the sound, and RunFfmpeg hands them to
 * OutputOf and throws if anything is printed.
 */
#include "platform/audio/media_samples.h"

#include <complex>
#include <numbers>

namespace corvane {
namespace {

std::filesystem::path RunFfmpeg(const std::string& arguments, const std::filesystem::path& file) {
    create_directories(file.parent_path());
    // With -nostdin ffmpeg cannot ask whether to overwrite, and would stop at an existing file.
    remove(file);
    const std::string complaints = OutputOf(fmt::format("ffmpeg -nostdin -v error {} '{}'", arguments, file.string()));
    if (!complaints.empty()) throw std::runtime_error(complaints);
    return file;
}

// The frequency is text because it may be a formula in t, the time in seconds.
std::string ToneInput(const std::string& frequency, double seconds) {
    return fmt::format("-f lavfi -i 'aevalsrc={}*sin(2*PI*{}*t):c=stereo:s=44100:d={}'", ToneAmplitude, frequency,
                       seconds);
}

}  // namespace

std::filesystem::path WriteTone(const std::filesystem::path& file, int frequency, double seconds) {
    return RunFfmpeg(ToneInput(std::to_string(frequency), seconds), file);
}

std::filesystem::path WriteRedThenBlueVideo(const std::filesystem::path& file) {
    return RunFfmpeg(
        "-f lavfi -i 'color=red:64x48:d=1[a];color=blue:64x48:d=1[b];[a][b]concat' " + ToneInput("500*(1+floor(t))", 2),
        file);
}

std::string OutputOf(const std::string& command) {
    // Closing the pipe waits for the command to end. The "e" keeps other child processes from
    // inheriting it.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "re"), pclose);
    std::string output;
    for (int letter; (letter = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(letter);
    return output;
}

double LevelOf(const Sound& sound, int frequency, int channel) {
    const int frames = static_cast<int>(sound.Samples.size()) / sound.Channels;
    std::complex<double> sum;
    for (int i = 0; i < frames; ++i) {
        const double sample = sound.Samples[i * sound.Channels + channel] / 32768.0;
        // Turns each sample by the phase of the wanted frequency. A sine of amplitude A adds up to
        // A * frames / 2, hence the factor 2 below, while other frequencies nearly cancel out.
        sum += sample * std::polar(1.0, 2 * std::numbers::pi * frequency * i / Sound::SampleRate);
    }
    // Without any frames the result is 0, not a division by zero.
    return 2 * std::abs(sum) / std::max(frames, 1);
}

std::string ColorOf(const Texture& picture) {
    const Rgba8 pixel = picture.Pixel(picture.Width() / 2, picture.Height() / 2);
    const auto is = [&](int red, int blue) {
        // Lossy video shifts colours a little: (250, 2, 3) is 5 + 2 + 3 = 10 away from red and
        // still counts.
        return std::abs(pixel.R - red) + pixel.G + std::abs(pixel.B - blue) < 16;
    };
    return is(255, 0) ? "red" : is(0, 255) ? "blue" : is(0, 0) ? "black" : "other";
}

}  // namespace corvane
