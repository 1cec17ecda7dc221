/*
 * Turns a whole WAVE or Ogg Vorbis file into interleaved floats for the web build. Decode finds
 * the file, falls back to the .ogg beside it, and picks DecodeWav or DecodeOgg by the first four
 * bytes rather than by the extension. Both append to or fill the caller's vector and set channels
 * and rate; on failure they return false through Fail, and the vector may then hold part of the
 * sound.
 */
#ifdef __EMSCRIPTEN__
#include "platform/audio/sample_decoder_web.hpp"

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace lt::platform::audio {
namespace {

// Returns false so that a caller can set the message and leave in one statement; a null error
// drops the text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Little-endian: the bytes 44 AC 00 00 (hex) give 44100. The top byte is widened first, because
// 0x80 or more shifted by 24 does not fit a signed int.
std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// RIFF/WAVE with 16-, 24- or 32-bit integer or 32-bit float samples.
bool DecodeWav(const std::string& path, const std::vector<unsigned char>& bytes,
               std::vector<float>& raw, int& channels, int& rate, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "the sample '" + path + "' is not a WAVE file");
    int format = 0, bits = 0;
    // Chunks begin after the 12 bytes of "RIFF", the file size and "WAVE".
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        std::size_t size = U32(chunk + 4);
        std::size_t body = pos + 8;
        if (size > bytes.size() - body)
            size = bytes.size() - body;  // cut short: read what is there
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = U16(bytes.data() + body);
            channels = U16(bytes.data() + body + 2);
            rate = static_cast<int>(U32(bytes.data() + body + 4));
            bits = U16(bytes.data() + body + 14);
            // 0xFFFE marks the extensible layout, where the real format code is the first two
            // bytes of the sub-format at offset 24.
            if (format == 0xFFFE && size >= 26) format = U16(bytes.data() + body + 24);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // LoadSampleFile passes both in as 0, so a data chunk that comes before any fmt chunk
            // fails here.
            if (channels <= 0 || rate <= 0)
                return Fail(error, "the sample '" + path + "' has no channels or no sample rate");
            const unsigned char* d = bytes.data() + body;
            int width = bits / 8;
            if (width <= 0 ||
                !((format == 1 && width >= 2 && width <= 4) || (format == 3 && width == 4)))
                return Fail(error,
                            "the sample '" + path + "' uses a WAVE encoding the page cannot read");
            // A partial sample at the end is dropped: 1001 bytes of 16-bit audio give 500 samples.
            std::size_t count = size / width;
            raw.resize(count);
            for (std::size_t i = 0; i < count; ++i, d += width) {
                if (format == 3) {
                    std::uint32_t u = U32(d);
                    float f;
                    std::memcpy(&f, &u, 4);
                    raw[i] = f;
                } else if (width == 2) {
                    // Dividing by 32768 maps -32768 to -1.0 and 16384 to 0.5.
                    raw[i] = static_cast<std::int16_t>(U16(d)) / 32768.0f;
                } else if (width == 3) {
                    // The three bytes go into the top of the 32-bit value so the sign bit lands in
                    // place: 00 00 40 (hex) becomes 0x40000000, which scales to 0.5.
                    std::int32_t v = (d[0] << 8) | (d[1] << 16) | (d[2] << 24);
                    raw[i] = static_cast<float>(v) / 2147483648.0f;
                } else {
                    raw[i] = static_cast<float>(static_cast<std::int32_t>(U32(d))) / 2147483648.0f;
                }
            }
            return true;
        }
        // Chunks are padded to an even length: a body of 5 bytes is followed by one pad byte.
        pos = body + size + (size & 1);
    }
    return Fail(error, "the sample '" + path + "' holds no audio");
}

// ov_clear also closes the file handed over by ov_open, so no fclose belongs here.
struct VorbisCloser {
    void operator()(OggVorbis_File* f) const {
        ov_clear(f);
        delete f;
    }
};

bool DecodeOgg(const std::string& path, std::vector<float>& raw, int& channels, int& rate,
               std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return Fail(error, "cannot read the sample '" + path + "'");
    auto* vf = new OggVorbis_File();
    // A failed open leaves the file with the caller, so it is closed by hand; the owning pointer
    // is made only after success.
    if (ov_open(file, vf, nullptr, 0) != 0) {  // on success the decoder owns the file
        std::fclose(file);
        delete vf;
        return Fail(error, "the sample '" + path + "' is not Ogg Vorbis");
    }
    std::unique_ptr<OggVorbis_File, VorbisCloser> owned(vf);
    vorbis_info* info = ov_info(vf, -1);
    if (!info || info->channels <= 0 || info->rate <= 0)
        return Fail(error, "the sample '" + path + "' has no channels or no sample rate");
    channels = info->channels;
    rate = static_cast<int>(info->rate);
    // The total only sizes the reservation. A negative result, as for a stream that cannot seek,
    // just skips it.
    ogg_int64_t total = ov_pcm_total(vf, -1);
    if (total > 0) raw.reserve(static_cast<std::size_t>(total) * channels);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long got = ov_read_float(vf, &pcm, 4096, &section);
        if (got == 0) break;
        // A negative result includes a gap in the stream, so a damaged file is refused rather than
        // shortened.
        if (got < 0) return Fail(error, "cannot decode the sample '" + path + "'");
        // Vorbis hands out one array per channel; this weaves them into frames.
        for (long f = 0; f < got; ++f)
            for (int c = 0; c < channels; ++c) raw.push_back(pcm[c][f]);
    }
    return true;
}

}  // namespace

bool Decode(const std::string& path, std::vector<float>& raw, int& channels, int& rate,
            std::string* error) {
    std::error_code ec;
    std::string file = path;
    if (!std::filesystem::exists(file, ec)) {
        std::filesystem::path ogg(path);
        ogg.replace_extension(".ogg");
        // A request for kick.wav opens kick.ogg when only that exists.
        if (std::filesystem::exists(ogg, ec))
            return DecodeOgg(ogg.string(), raw, channels, rate, error);
        return Fail(error, "cannot read the sample '" + path + "': no such file");
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return Fail(error, "cannot read the sample '" + path + "'");
    // An Ogg file named .wav is accepted too; DecodeOgg opens it again by name.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        return DecodeOgg(file, raw, channels, rate, error);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0)
        return DecodeWav(path, bytes, raw, channels, rate, error);
    return Fail(error, "the sample '" + path + "' is neither WAVE nor Ogg Vorbis");
}

}  // namespace lt::platform::audio
#endif
