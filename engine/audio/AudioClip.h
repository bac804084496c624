#pragma once
// Decoded sound: float samples, interleaved, mono or stereo, at the file's own rate.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    static std::shared_ptr<AudioClip> Load(std::string_view path);   // By resource path (.wav, then .ogg); none when missing or undecodable
    static std::shared_ptr<AudioClip> DecodeWav(std::span<const uint8_t> bytes, std::string_view name); // None when it does not decode
    static std::shared_ptr<AudioClip> DecodeOgg(std::span<const uint8_t> bytes, std::string_view name);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    size_t Frames() const { return _samples.size() / size_t(_channels); }
    float Length() const { return float(Frames()) / float(_sampleRate); } // Seconds
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::string _name;
    int _channels;
    int _sampleRate;
    std::vector<float> _samples;
};

} // namespace Engine
