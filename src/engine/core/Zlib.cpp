/*
 * Packs and unpacks whole buffers in memory with zlib. Deflate works in one call, into a buffer
 * sized for the worst case, and throws on failure; Inflate grows its output in chunks and gives
 * nullopt on failure.
 */
#include "engine/core/Zlib.h"

#include <stdexcept>

#include <zlib.h>

namespace mw {
namespace {

constexpr std::size_t kChunk = std::size_t{64} * 1024;

Bytef* Input(std::span<const std::uint8_t> bytes) {
    // zlib never writes through its input pointer; its type is not const for old callers.
    return const_cast<Bytef*>(reinterpret_cast<const Bytef*>(bytes.data()));
}

}  // namespace

Bytes Zlib::Deflate(std::span<const std::uint8_t> bytes) {
    Bytes out(compressBound(static_cast<uLong>(bytes.size())));
    uLongf size = static_cast<uLongf>(out.size());
    if (compress2(out.data(), &size, Input(bytes), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress");
    out.resize(size);
    return out;
}

std::optional<Bytes> Zlib::Inflate(std::span<const std::uint8_t> stream, std::size_t limit) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    z.next_in = Input(stream);
    z.avail_in = static_cast<uInt>(stream.size());
    Bytes out;
    int status = Z_OK;
    while (status == Z_OK) {
        const std::size_t used = out.size();
        // The status is still Z_OK on this way out, so the check after the loop refuses the
        // stream.
        if (used >= limit) break;
        out.resize(used + std::min(kChunk, limit - used));
        z.next_out = out.data() + used;
        z.avail_out = static_cast<uInt>(out.size() - used);
        status = inflate(&z, Z_NO_FLUSH);
        // `avail_out` is the room zlib left unused: of 65536 bytes offered with 60000 left, 5536
        // are kept.
        out.resize(out.size() - z.avail_out);
        if (status == Z_BUF_ERROR && z.avail_in == 0) break;  // cut short
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace mw
