#pragma once
// A small PNG writer: 8-bit RGB or RGBA, each row Sub-filtered, compressed with fixed
// Huffman codes and byte runs (enough for UI screenshots, whose flat areas shrink to a
// few bytes), checked with CRC-32 and Adler-32. No library needed.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

// rows: height rows of width * channels bytes, `stride` bytes apart; channels 3 or 4.
std::vector<std::uint8_t> EncodePng(int width, int height, int channels, const std::uint8_t* rows,
                                    int stride);
// Writes the file (through a temporary name, so a reader never sees half a picture).
bool WritePng(const std::string& path, int width, int height, int channels, const std::uint8_t* rows,
              int stride);

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);

}  // namespace engine::sdl
