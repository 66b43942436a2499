/*
 * Turns a finished Sound into an Ogg Vorbis file. writeOgg sets up an Encoder, which owns the
 * libvorbis and libogg state, writes the three header packets, then feeds clamped samples through
 * in chunks. Samples become blocks, blocks become packets, and packets gather in the Ogg stream
 * until a page is ready to be written. Headers have to come before audio, and a final call with a
 * count of zero closes the stream.
 */
#include "sounds/OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <vector>

namespace lumora::assetgen {

namespace {

constexpr float kQuality = 0.5f;
constexpr int kSerial = 0x4c554d4f;
constexpr std::size_t kChunk = 1024;

// libvorbis's encoder state, set up and cleared in the order it asks for.
class Encoder {
  public:
    Encoder() {
        vorbis_info_init(&_info);
        // When setup is refused, the remaining structures stay uninitialised, so _ok also tells
        // the destructor which of them to clear.
        _ok = vorbis_encode_init_vbr(&_info, 1, kSampleRate, kQuality) == 0;
        if (!_ok) {
            return;
        }
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_dsp, &_info);
        vorbis_block_init(&_dsp, &_block);
        ogg_stream_init(&_stream, kSerial);
    }
    // Clears in the reverse order of setup. _info was initialised before the step that can fail,
    // so it is cleared in both cases.
    ~Encoder() {
        if (_ok) {
            ogg_stream_clear(&_stream);
            vorbis_block_clear(&_block);
            vorbis_dsp_clear(&_dsp);
            vorbis_comment_clear(&_comment);
        }
        vorbis_info_clear(&_info);
    }
    // The structures hold pointers to library allocations, so a copy would clear the same memory
    // twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool ok() const { return _ok; }

    void writeHeaders(std::ofstream& out) {
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&_dsp, &_comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&_stream, &identification);
        ogg_stream_packetin(&_stream, &comments);
        ogg_stream_packetin(&_stream, &codebooks);
        // The audio starts on a page of its own, as the format asks.
        ogg_page page;
        // Flushing forces out pages that are not yet full, which pageout would hold back.
        while (ogg_stream_flush(&_stream, &page) != 0) {
            writePage(out, page);
        }
    }

    // An empty span ends the stream.
    void encode(const float* samples, std::size_t count, std::ofstream& out) {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&_dsp, static_cast<int>(count));
            std::copy(samples, samples + count, buffer[0]);
        }
        // This commits the samples just copied into the buffer; a count of zero marks the end of
        // the stream instead.
        vorbis_analysis_wrote(&_dsp, static_cast<int>(count));
        // libvorbis holds samples back until a whole block is available, so one call may yield no
        // block or several.
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&_dsp, &packet) != 0) {
                ogg_stream_packetin(&_stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&_stream, &page) != 0) {
                    writePage(out, page);
                }
            }
        }
        // The last page is usually only partly full and would otherwise stay in the stream.
        if (count == 0) {
            ogg_page page;
            while (ogg_stream_flush(&_stream, &page) != 0) {
                writePage(out, page);
            }
        }
    }

  private:
    static void writePage(std::ofstream& out, const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info _info{};
    vorbis_comment _comment{};
    vorbis_dsp_state _dsp{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    bool _ok = false;
};

}  // namespace

bool writeOgg(const Sound& sound, const std::filesystem::path& file, std::string& error) {
    Encoder encoder;
    if (!encoder.ok()) {
        error = "the Vorbis encoder refused mono at this rate and quality";
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open for writing";
        return false;
    }
    // Clamping works on a copy, so the caller's sound keeps its values.
    std::vector<float> clamped(sound.samples.size());
    std::transform(sound.samples.begin(), sound.samples.end(), clamped.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    encoder.writeHeaders(out);
    // 2500 samples go in as 1024, 1024 and 452. An empty sound skips the loop and gets only the
    // headers and the end of stream.
    for (std::size_t at = 0; at < clamped.size(); at += kChunk) {
        encoder.encode(clamped.data() + at, std::min(kChunk, clamped.size() - at), out);
    }
    encoder.encode(nullptr, 0, out);
    if (!out) {
        error = "write failed";
        return false;
    }
    return true;
}

}  // namespace lumora::assetgen
