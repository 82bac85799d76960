#include "engine/base/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

namespace Keel {
namespace {

// Adding 16 to the window size is how zlib is asked for a gzip header.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

// Runs the whole input through a stream that has been set up, and ends the stream.
std::optional<std::string> RunStream(z_stream& stream, std::string_view input, std::size_t room,
                                     int (*run)(z_streamp, int), int (*end)(z_streamp))
{
    std::string output(room, '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const bool whole = run(&stream, Z_FINISH) == Z_STREAM_END;
    output.resize(stream.total_out);
    end(&stream);
    return whole ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

std::string Gzip(std::string_view bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Cannot start compressing");
    return RunStream(stream, bytes, deflateBound(&stream, bytes.size()), deflate, deflateEnd).value();
}

std::optional<std::string> Gunzip(std::string_view packed, std::size_t largestSize)
{
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK)
        return std::nullopt;
    return RunStream(stream, packed, largestSize, inflate, inflateEnd);
}

} // namespace Keel
