// PNG without a compression library: the image data in stored (uncompressed)
// deflate blocks inside a zlib stream, with the CRC-32 of each chunk and the
// Adler-32 of the data computed here. Larger than a compressed file, but
// every decoder reads it, and it needs nothing the browser build lacks.
#include <array>
#include <cstring>

#include "platform/gfx/png.h"

namespace gfx {

namespace {

const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[5], const std::vector<uint8_t>& data) {
    PutBigEndian32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = start; i < out.size(); ++i)
        crc = CrcTable()[(crc ^ out[i]) & 0xFF] ^ (crc >> 8);
    PutBigEndian32(out, crc ^ 0xFFFFFFFFu);
}

// The zlib stream of raw: a header, stored blocks of at most 65535 bytes,
// and the Adler-32 of raw.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
    constexpr size_t kBlock = 65535;
    std::vector<uint8_t> z;
    z.reserve(raw.size() + raw.size() / kBlock * 5 + 16);
    z.push_back(0x78);  // deflate, 32 KiB window
    z.push_back(0x01);  // no dictionary, lowest level; (0x78 << 8 | 0x01) % 31 == 0
    size_t pos = 0;
    do {
        const size_t n = std::min(kBlock, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);  // BFINAL, BTYPE = 00 (stored)
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian32(z, (b << 16) | a);
    return z;
}

}  // namespace

std::vector<uint8_t> EncodeStoredPng(const Bitmap& bitmap) {
    const uint32_t w = uint32_t(bitmap.width()), h = uint32_t(bitmap.height());
    const bool indexed = bitmap.indexed();
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    std::vector<uint8_t> header;
    PutBigEndian32(header, w);
    PutBigEndian32(header, h);
    header.push_back(8);                // bits per sample (or per index)
    header.push_back(indexed ? 3 : 2);  // palette, or RGB
    header.push_back(0);                // deflate
    header.push_back(0);                // adaptive filtering
    header.push_back(0);                // no interlace
    PutChunk(out, "IHDR", header);

    if (indexed) {
        std::vector<uint8_t> palette;
        for (Rgb c : bitmap.palette()) {
            palette.push_back(uint8_t(RedOf(c)));
            palette.push_back(uint8_t(GreenOf(c)));
            palette.push_back(uint8_t(BlueOf(c)));
        }
        PutChunk(out, "PLTE", palette);
    }

    // Each row: filter type 0 (none), then the samples.
    std::vector<uint8_t> raw;
    raw.reserve(size_t(h) * (1 + size_t(w) * (indexed ? 1 : 3)));
    for (int y = 0; y < int(h); ++y) {
        raw.push_back(0);
        for (int x = 0; x < int(w); ++x) {
            if (indexed) {
                raw.push_back(bitmap.row8(y)[x] & 15u);
            } else {
                const Rgb c = bitmap.row32(y)[x];
                raw.push_back(uint8_t(RedOf(c)));
                raw.push_back(uint8_t(GreenOf(c)));
                raw.push_back(uint8_t(BlueOf(c)));
            }
        }
    }
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace gfx
