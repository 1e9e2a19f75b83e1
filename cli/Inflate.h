// The zlib streams of PNG files unpacked, without a library: a picture of
// zones is small, and the commands other than render load no toolkit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace veldra::cli {

// The data of a zlib stream (RFC 1950, deflate of RFC 1951); nothing when
// the stream is damaged, its checksum does not match or it would unpack to
// more than maxBytes.
std::optional<std::string> InflateZlib(const std::string& stream, std::size_t maxBytes);

}  // namespace veldra::cli
