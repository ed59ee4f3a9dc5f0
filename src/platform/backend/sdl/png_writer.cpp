#include "platform/backend/sdl/png_writer.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"

namespace engine::sdl {
namespace {

const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Deflate output: fields go least significant bit first, Huffman codes most first.
struct BitWriter {
    std::vector<std::uint8_t>& out;
    std::uint32_t acc = 0;
    int bits = 0;
    void Put(std::uint32_t value, int count) {
        acc |= value << bits;
        bits += count;
        while (bits >= 8) {
            out.push_back(static_cast<std::uint8_t>(acc));
            acc >>= 8;
            bits -= 8;
        }
    }
    void PutCode(std::uint32_t code, int length) {
        std::uint32_t rev = 0;
        for (int i = 0; i < length; ++i) rev |= ((code >> i) & 1u) << (length - 1 - i);
        Put(rev, length);
    }
    void Flush() {
        if (bits > 0) out.push_back(static_cast<std::uint8_t>(acc));
        acc = 0;
        bits = 0;
    }
};

// Fixed Huffman code of a literal/length symbol (0..287).
void PutSymbol(BitWriter& w, int sym) {
    if (sym < 144)
        w.PutCode(0x30 + sym, 8);
    else if (sym < 256)
        w.PutCode(0x190 + (sym - 144), 9);
    else if (sym < 280)
        w.PutCode(sym - 256, 7);
    else
        w.PutCode(0xc0 + (sym - 280), 8);
}

constexpr std::array<int, 29> kLenBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLenExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// A run of `len` (3..258) copies of the byte before, at distance 1.
void PutRun(BitWriter& w, int len) {
    int i = 28;
    while (kLenBase[i] > len) --i;
    PutSymbol(w, 257 + i);
    if (kLenExtra[i]) w.Put(len - kLenBase[i], kLenExtra[i]);
    w.PutCode(0, 5);  // distance code 0 = distance 1
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out{0x78, 0x01};  // zlib header: deflate, 32K window
    BitWriter w{out};
    w.Put(1, 1);  // final block
    w.Put(1, 2);  // fixed Huffman codes
    std::size_t i = 0, n = data.size();
    while (i < n) {
        PutSymbol(w, data[i]);
        std::size_t run = 0;
        while (i + 1 + run < n && data[i + 1 + run] == data[i] && run < 258) ++run;
        if (run >= 3) {
            PutRun(w, static_cast<int>(run));
            i += 1 + run;
        } else {
            ++i;
        }
    }
    PutSymbol(w, 256);
    w.Flush();
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : data) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    std::uint32_t adler = (b << 16) | a;
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(adler >> s));
    return out;
}

void Be32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

void Chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    Be32(png, static_cast<std::uint32_t>(data.size()));
    std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    Be32(png, Crc32(png.data() + start, png.size() - start));
}

}  // namespace

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& t = CrcTable();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = t[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::vector<std::uint8_t> EncodePng(int width, int height, int channels, const std::uint8_t* rows,
                                    int stride) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) || !rows) return {};
    std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rows + static_cast<std::size_t>(y) * stride;
        raw.push_back(1);  // Sub: flat runs turn into zeros
        for (std::size_t x = 0; x < rowBytes; ++x)
            raw.push_back(static_cast<std::uint8_t>(
                row[x] - (x >= static_cast<std::size_t>(channels) ? row[x - channels] : 0)));
    }
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    Be32(ihdr, static_cast<std::uint32_t>(width));
    Be32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, static_cast<std::uint8_t>(channels == 4 ? 6 : 2), 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", Deflate(raw));
    Chunk(png, "IEND", {});
    return png;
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
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::filesystem::path tmp = target;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!f) {
            Log::Error("Screenshot: cannot write " + path);
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, target, ec);
    if (ec) {
        Log::Error("Screenshot: cannot write " + path + ": " + ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace engine::sdl
