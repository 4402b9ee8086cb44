#include "platform/base/Compression.h"

#include "platform/base/Fault.h"

#include <limits>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace platform {

namespace {

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// zlib takes the kind of wrapping in the sign and range of its window size.
int windowBitsOf(Compression format)
{
    switch (format) {
    case Compression::Deflate:
        return -MAX_WBITS;
    case Compression::Gzip:
        return MAX_WBITS + 16;
    case Compression::Zlib:
        break;
    }
    return MAX_WBITS;
}

z_stream streamOver(std::string_view bytes)
{
    if (bytes.size() > std::numeric_limits<int>::max())
        throw Fault("Too many bytes for one compressed stream");
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = bytes.size();
    return stream;
}

} // namespace

std::string compressBytes(std::string_view bytes, Compression format)
{
    constexpr int memoryLevel = 8;
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBitsOf(format), memoryLevel, Z_DEFAULT_STRATEGY))
        throw Fault("Could not start compressing");
    const StreamCloser closer(&stream, deflateEnd);

    std::string result(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(result.data());
    stream.avail_out = result.size();
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw Fault("Could not compress");
    result.resize(stream.total_out);
    return result;
}

std::optional<std::string> decompressBytes(std::string_view bytes, Compression format, std::size_t limit)
{
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, windowBitsOf(format)) != Z_OK)
        return std::nullopt;
    const StreamCloser closer(&stream, inflateEnd);

    std::string result;
    char chunk[1 << 15];
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > limit)
            return std::nullopt;
        result.append(chunk, sizeof chunk - stream.avail_out);
    }
    return result;
}

} // namespace platform
