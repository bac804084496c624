/*
 * Turns sound files into clips of interleaved float samples. Load finds and reads the file, then
 * picks a decoder by its extension; each decoder reduces the sound to one or two channels, keeps
 * the source rate and builds the clip through the checking constructor. Undecodable input is
 * logged and gives null, while the constructor throws on a format it refuses.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/platform/FileBytes.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

// stb_vorbis's implementation is compiled in StbVorbis.cpp.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate), _samples(std::move(samples)) {
    // The channel test comes first so that zero channels never reach the modulo. The size is read
    // from _samples because the parameter has already been moved from.
    if (channels < 1 || channels > 2 || sampleRate <= 0 || _samples.size() % size_t(channels) != 0) {
        throw std::invalid_argument("AudioClip '" + _name + "': " + std::to_string(channels) + " channels at " +
                                    std::to_string(sampleRate) + " Hz is not playable");
    }
}

std::shared_ptr<AudioClip> AudioClip::DecodeWav(std::span<const uint8_t> bytes, std::string_view name) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 hands rw to SDL, which closes it even when loading fails. The buffer it returns is
    // ours until SDL_FreeWAV.
    if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length) == nullptr) {
        Log::Warning("[Audio] Cannot decode " + std::string(name) + ": " + SDL_GetError());
        return nullptr;
    }
    const int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    // Both rates are the same, so only sample format and channel count change, never the pitch or
    // length.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, Uint8(channels), spec.freq) < 0) {
        Log::Warning("[Audio] Cannot convert " + std::string(name) + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest stage, len_mult times the
    // input.
    std::vector<uint8_t> work(size_t(length) * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::copy(buffer, buffer + length, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = int(length);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("[Audio] Cannot convert " + std::string(name) + ": " + SDL_GetError());
        return nullptr;
    }
    // len_cvt is filled in by the conversion; when none was needed the data keeps its length. 1000
    // bytes of 16-bit mono become 2000 bytes, or 500 floats.
    const size_t outBytes = cvt.needed != 0 ? size_t(cvt.len_cvt) : size_t(length);
    std::vector<float> samples(outBytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    // Drops a trailing partial frame, which the constructor would reject: 5 stereo samples become
    // 4.
    samples.resize(samples.size() - samples.size() % size_t(channels));
    return std::make_shared<AudioClip>(std::string(name), channels, spec.freq, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::DecodeOgg(std::span<const uint8_t> bytes, std::string_view name) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || decoded == nullptr || channels < 1) {
        Log::Warning("[Audio] Cannot decode " + std::string(name) + " as Ogg Vorbis");
        std::free(decoded);
        return nullptr;
    }
    const int kept = channels >= 2 ? 2 : 1;
    std::vector<float> samples(size_t(frames) * size_t(kept));
    // Steps by the source channel count but writes only the first two: with 6 channels, frame 2, c
    // = 1 copies decoded[13] to samples[5]. Dividing by 32768 maps -32768 to exactly -1.
    for (size_t f = 0; f < size_t(frames); ++f) {
        for (int c = 0; c < kept; ++c) {
            samples[f * size_t(kept) + size_t(c)] = float(decoded[f * size_t(channels) + size_t(c)]) / 32768.0f;
        }
    }
    std::free(decoded);
    return std::make_shared<AudioClip>(std::string(name), kept, rate, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto file = Resources::FindFile(path, {".wav", ".ogg"});
    if (!file) {
        return nullptr;
    }
    auto bytes = ReadFileBytes(*file);
    if (!bytes) {
        Log::Warning("[Audio] Cannot read " + *file);
        return nullptr;
    }
    bool ogg = file->size() >= 4 && file->compare(file->size() - 4, 4, ".ogg") == 0;
    return ogg ? DecodeOgg(*bytes, path) : DecodeWav(*bytes, path);
}

} // namespace Engine
