#pragma once
// PNG pictures through libpng: 8-bit RGB or RGBA rows in, a whole file out, written
// through the save layer's atomic writer so that a reader never sees half a picture.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

// rows: height rows of width * channels bytes, `stride` bytes apart; channels 3 or 4.
// Empty when the size or the channels are not valid.
std::vector<std::uint8_t> EncodePng(int width, int height, int channels, const std::uint8_t* rows,
                                    int stride);
// Writes the file (through a temporary name, flushed and renamed over the old one).
bool WritePng(const std::string& path, int width, int height, int channels, const std::uint8_t* rows,
              int stride);

// The CRC-32 of PNG chunks (zlib's).
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);

}  // namespace engine::sdl
