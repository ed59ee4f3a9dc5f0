/*
 * Encodes pixel rows to a PNG in memory, then hands the finished bytes to the atomic file writer.
 * libpng passes its output to Append, which adds it to the result vector. On an error OnError
 * jumps back into EncodePng, which frees libpng's structs and returns an empty vector; WritePng
 * takes empty as failure.
 */
#include "platform/backend/sdl/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <filesystem>
#include <string_view>

#include "platform/core/log.h"
#include "platform/save/atomic_file.h"

namespace engine::sdl {
namespace {

void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Needed although it does nothing: given a null flush function, libpng may fall back to its stdio
// one, which would treat the vector as a FILE.
void NoFlush(png_structp) {}

// libpng reports errors by longjmp; the message is logged first.
void OnError(png_structp png, png_const_charp message) {
    Log::Error(std::string("PNG: ") + (message ? message : "error"));
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

}  // namespace

// Pass the previous result as crc to continue over data that comes in pieces; 0 starts a new sum.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    return static_cast<std::uint32_t>(::crc32(crc, data, static_cast<uInt>(size)));
}

std::vector<std::uint8_t> EncodePng(int width, int height, int channels, const std::uint8_t* rows,
                                    int stride) {
    std::vector<std::uint8_t> out;
    // The stride may exceed the row's own bytes but not fall short: 10 RGB pixels need at least
    // 30.
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) || !rows || stride < width * channels)
        return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    // Made before setjmp, because a longjmp runs no destructors for objects created after it.
    std::vector<png_const_bytep> rowPointers(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rowPointers[static_cast<std::size_t>(y)] = rows + static_cast<std::size_t>(y) * stride;
    // setjmp returns 0 on the first pass; the block runs when OnError jumps back here with 1.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return out;
    }
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are mostly flat areas: a light level packs them well and quickly.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rowPointers.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool WritePng(const std::string& path, int width, int height, int channels, const std::uint8_t* rows,
              int stride) {
    std::vector<std::uint8_t> png = EncodePng(width, height, channels, rows, stride);
    if (png.empty()) {
        Log::Error("Screenshot: nothing to write to " + path);
        return false;
    }
    std::error_code ec;
    std::filesystem::path target(path);
    // A bare file name has no parent to create. The error code is not examined, since a folder
    // that could not be made shows up as a failed write below.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // The atomic writer logs its own failure.
    return WriteFileAtomic(target, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace engine::sdl
