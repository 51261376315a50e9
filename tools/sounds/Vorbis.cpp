#include "Vorbis.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace mw::sounds {

namespace {

/// The encoder's state, cleared in the reverse order of its setting up whatever way the writing ends.
class Encoder {
public:
    explicit Encoder(float quality) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, kRate, quality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refuses these settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, 20240611);
    }
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    /// The three header packets, flushed so that the audio starts on a page of its own.
    void WriteHeaders(std::ofstream& out) {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) Put(out, page);
    }

    /// Hands `count` frames from `at` to the encoder; a count of zero ends the stream.
    void Feed(const Samples& left, const Samples& right, std::size_t at, std::size_t count) {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            std::copy_n(left.begin() + static_cast<std::ptrdiff_t>(at), count, buffer[0]);
            std::copy_n(right.begin() + static_cast<std::ptrdiff_t>(at), count, buffer[1]);
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
    }

    /// Writes every page that the frames fed so far fill; once the stream has ended, also the last one.
    void Drain(std::ofstream& out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) Put(out, page);
            }
        }
    }

private:
    static void Put(std::ofstream& out, const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

}  // namespace

void WriteVorbis(const std::filesystem::path& file, const Samples& left, const Samples& right, float quality) {
    if (left.size() != right.size()) throw std::invalid_argument("the channels differ in length");
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    Encoder encoder(quality);
    encoder.WriteHeaders(out);
    constexpr std::size_t kChunk = 4096;
    for (std::size_t at = 0; at < left.size(); at += kChunk) {
        encoder.Feed(left, right, at, std::min(kChunk, left.size() - at));
        encoder.Drain(out);
    }
    encoder.Feed(left, right, left.size(), 0);
    encoder.Drain(out);
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace mw::sounds
