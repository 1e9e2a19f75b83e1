/*
 * Unpacks a zlib stream held in memory. InflateZlib checks the header, then runs the blocks one
 * after another over a single BitReader: stored bytes are copied, while Fixed and Dynamic set up
 * two Huffman codes and leave the decoding to Codes. Each byte of output goes through Put, which
 * keeps the size limit. Damage found at any depth is thrown as Damaged and becomes an empty result
 * in InflateZlib, so no partial data gets out.
 */
#include "cli/Inflate.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace veldra::cli {

namespace {

struct Damaged {};

// Bits are taken from the lowest of each byte upwards. Only one byte is loaded at a time, so at_
// already points to the next whole byte. The data is held by reference and must outlive the
// reader.
class BitReader {
public:
    explicit BitReader(const std::string& data, std::size_t from) : data_(data), at_(from) {}
    int Bit() {
        if (bits_ == 0) {
            if (at_ >= data_.size()) throw Damaged{};
            byte_ = static_cast<std::uint8_t>(data_[at_++]);
            bits_ = 8;
        }
        const int bit = byte_ & 1;
        byte_ >>= 1;
        --bits_;
        return bit;
    }
    int Bits(int count) {
        int value = 0;
        // The first bit read is the lowest of the value: 1, 0, 1, 1 gives 13. A count of 0 reads
        // nothing and gives 0.
        for (int i = 0; i < count; ++i) value |= Bit() << i;
        return value;
    }
    // The rest of the current byte skipped, as before a stored block.
    void ToByte() { bits_ = 0; }
    // Reads past the bit buffer, so ToByte has to come first; otherwise bits left in byte_ would
    // be delivered after this byte.
    std::uint8_t Byte() {
        if (at_ >= data_.size()) throw Damaged{};
        return static_cast<std::uint8_t>(data_[at_++]);
    }
    std::size_t Position() const { return at_; }

private:
    const std::string& data_;
    std::size_t at_;
    std::uint8_t byte_ = 0;
    int bits_ = 0;
};

// A canonical Huffman code: the number of codes of each length and the
// symbols in code order.
struct Huffman {
    std::array<int, 16> counts{};
    std::vector<int> symbols;

    // Lengths must lie between 0 and 15; the callers take them from 3-bit fields, from symbols
    // below 16 or from constants. Length 0 marks a symbol that is not used, hence the count
    // cleared before the offsets are summed.
    explicit Huffman(const std::vector<int>& lengths) {
        for (const int length : lengths) ++counts[static_cast<std::size_t>(length)];
        counts[0] = 0;
        std::array<int, 16> offsets{};
        for (std::size_t len = 1; len < 16; ++len) offsets[len] = offsets[len - 1] + counts[len - 1];
        symbols.assign(lengths.size(), 0);
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol)
            if (lengths[symbol] != 0)
                symbols[static_cast<std::size_t>(offsets[static_cast<std::size_t>(lengths[symbol])]++)] =
                    static_cast<int>(symbol);
    }

    // Reads a code bit by bit; first is the lowest code of the current length and index the place
    // of its symbol. With lengths 1, 2, 2 the bits 1, 0 miss at length 1, which leaves first = 2
    // and index = 1; at length 2 the code is 2, so symbols[1], symbol 1, is the answer. Going on
    // to the next length requires code >= first + count, so code never falls below first and the
    // index stays within the used symbols.
    int Decode(BitReader& in) const {
        int code = 0, first = 0, index = 0;
        for (std::size_t len = 1; len < 16; ++len) {
            code |= in.Bit();
            const int count = counts[len];
            if (code - count < first) return symbols[static_cast<std::size_t>(index + (code - first))];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        // Fifteen bits matched no code. A code without any used symbol ends here too.
        throw Damaged{};
    }
};

// Lengths and distances are a base plus extra bits: symbol 265 is index 8, base 11 with one extra
// bit, so it means 11 or 12.
const int kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const int kDistanceBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                             33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const int kDistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                              6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The limit is tested before each byte is added, so a small stream that unpacks to a huge text
// stops at maxBytes.
void Put(std::string& out, char c, std::size_t maxBytes) {
    if (out.size() >= maxBytes) throw Damaged{};
    out += c;
}

void Codes(BitReader& in, std::string& out, const Huffman& lengths, const Huffman& distances,
           std::size_t maxBytes) {
    for (;;) {
        int symbol = lengths.Decode(in);
        if (symbol < 256) {
            Put(out, static_cast<char>(symbol), maxBytes);
            continue;
        }
        if (symbol == 256) return;
        symbol -= 257;
        // The fixed code also has symbols 286 and 287, which stand for no length and would index
        // past the tables.
        if (symbol >= 29) throw Damaged{};
        const int length = kLengthBase[symbol] + in.Bits(kLengthExtra[symbol]);
        const int d = distances.Decode(in);
        if (d >= 30) throw Damaged{};
        const auto distance = static_cast<std::size_t>(kDistanceBase[d] + in.Bits(kDistanceExtra[d]));
        // A distance may reach back to the first byte of the output but not before it; with empty
        // output any copy is damage.
        if (distance > out.size()) throw Damaged{};
        // Copied byte by byte because source and target may overlap: after "ab", distance 2 and
        // length 5 append "ababa", reading bytes this same copy has just written.
        for (int i = 0; i < length; ++i) Put(out, out[out.size() - distance], maxBytes);
    }
}

void Stored(BitReader& in, std::string& out, std::size_t maxBytes) {
    in.ToByte();
    // Each byte read in a statement of its own: the operands of | may be
    // evaluated in either order, and the low byte comes first.
    const auto little16 = [&in] {
        const int low = in.Byte();
        const int high = in.Byte();
        return low | (high << 8);
    };
    const int length = little16();
    const int inverse = little16();
    // The length is followed by its complement as a check: 5 must come with 0xFFFA.
    if (length != (~inverse & 0xFFFF)) throw Damaged{};
    for (int i = 0; i < length; ++i) Put(out, static_cast<char>(in.Byte()), maxBytes);
}

void Fixed(BitReader& in, std::string& out, std::size_t maxBytes) {
    std::vector<int> lengths(288);
    for (std::size_t s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    // The fixed codes are the same for every stream, so the tables are built once and kept.
    static const Huffman literals(lengths);
    static const Huffman distances(std::vector<int>(30, 5));
    Codes(in, out, literals, distances, maxBytes);
}

void Dynamic(BitReader& in, std::string& out, std::size_t maxBytes) {
    const int literalCount = in.Bits(5) + 257;
    const int distanceCount = in.Bits(5) + 1;
    const int codeCount = in.Bits(4) + 4;
    if (literalCount > 286 || distanceCount > 30) throw Damaged{};
    // The lengths of the length code come in this order, so that seldom used ones at the end can
    // be left out; those left out stay 0.
    static const int kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::vector<int> codeLengths(19, 0);
    for (int i = 0; i < codeCount; ++i) codeLengths[static_cast<std::size_t>(kOrder[i])] = in.Bits(3);
    const Huffman lengthCode(codeLengths);
    std::vector<int> lengths;
    // Literal and distance lengths form one sequence, and a repeat may run across the border
    // between them. They are therefore read together and split only afterwards.
    while (static_cast<int>(lengths.size()) < literalCount + distanceCount) {
        const int symbol = lengthCode.Decode(in);
        if (symbol < 16) {
            lengths.push_back(symbol);
            continue;
        }
        int repeat = 0, value = 0;
        if (symbol == 16) {
            // Symbol 16 repeats the length before it, so it cannot come first.
            if (lengths.empty()) throw Damaged{};
            value = lengths.back();
            repeat = 3 + in.Bits(2);
        } else {
            // Both symbols repeat the length 0: 17 gives 3 to 10 of them, 18 gives 11 to 138.
            repeat = symbol == 17 ? 3 + in.Bits(3) : 11 + in.Bits(7);
        }
        if (static_cast<int>(lengths.size()) + repeat > literalCount + distanceCount) throw Damaged{};
        lengths.insert(lengths.end(), static_cast<std::size_t>(repeat), value);
    }
    const Huffman literals(std::vector<int>(lengths.begin(), lengths.begin() + literalCount));
    const Huffman distances(std::vector<int>(lengths.begin() + literalCount, lengths.end()));
    Codes(in, out, literals, distances, maxBytes);
}

}  // namespace

std::optional<std::string> InflateZlib(const std::string& stream, std::size_t maxBytes) {
    // Two bytes of header and four of checksum are the least a stream can have.
    if (stream.size() < 6) return std::nullopt;
    const auto cmf = static_cast<std::uint8_t>(stream[0]), flags = static_cast<std::uint8_t>(stream[1]);
    // The method must be deflate, the two header bytes a multiple of 31 when read as one number
    // (0x789C is 31 * 996), and a preset dictionary is refused.
    if ((cmf & 0x0F) != 8 || ((cmf << 8) | flags) % 31 != 0 || (flags & 0x20)) return std::nullopt;
    std::string out;
    try {
        BitReader in(stream, 2);
        bool last = false;
        while (!last) {
            last = in.Bit() == 1;
            switch (in.Bits(2)) {
            case 0: Stored(in, out, maxBytes); break;
            case 1: Fixed(in, out, maxBytes); break;
            case 2: Dynamic(in, out, maxBytes); break;
            default: return std::nullopt;
            }
        }
        // The checksum starts on a whole byte, highest byte first, unlike the little-endian
        // lengths of a stored block.
        in.ToByte();
        std::uint32_t adler = 0;
        for (int i = 0; i < 4; ++i) adler = (adler << 8) | in.Byte();
        // Adler-32 over the unpacked data: for the single byte 97, a and b both become 98 and the
        // checksum is 0x00620062. Empty data gives 1.
        std::uint32_t a = 1, b = 0;
        for (const char c : out) {
            a = (a + static_cast<std::uint8_t>(c)) % 65521;
            b = (b + a) % 65521;
        }
        if (adler != ((b << 16) | a)) return std::nullopt;
    } catch (const Damaged&) {
        return std::nullopt;
    }
    return out;
}

}  // namespace veldra::cli
