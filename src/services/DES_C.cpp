/*
 * Enciphers and deciphers text in blocks of eight bytes, each block independent of the others.
 * Des_Go first derives the round keys through SetKey, then loads each block, runs it through
 * processBlock and writes it out. The bit shuffling is worked out at compile time into lookup
 * tables, so a round costs a few rotations and eight lookups. Stored data depends on every table
 * entry and on the bit order, so a change to either makes existing texts unreadable.
 */
#include "services/DES_C.h"

#include <bit>
#include <cstring>
#include <span>

namespace pixtarn {
namespace {

// A block is a little-endian number, so that bit k of the tables is bit k - 1 of the number.
static_assert(std::endian::native == std::endian::little);

// clang-format off
constexpr uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6,  64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1,  59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7,
};

constexpr uint8_t kRoundPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17,   1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9,  19, 13, 30,  6, 22, 11,  4, 25,
};

// Entries 8, 16 and so on up to 64 are absent, so the top bit of each key byte has no influence on
// the round keys.
constexpr uint8_t kPermutedChoice1[56] = {
    57, 49, 41, 33, 25, 17,  9,   1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27,  19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,   7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29,  21, 13,  5, 28, 20, 12,  4,
};

constexpr uint8_t kPermutedChoice2[48] = {
    14, 17, 11, 24,  1,  5,   3, 28, 15,  6, 21, 10,  23, 19, 12,  4, 26,  8,  16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55,  30, 40, 51, 45, 33, 48,  44, 49, 39, 56, 34, 53,  46, 42, 50, 36, 29, 32,
};

// The shifts add up to 28, the length of a key half, so after the last round both halves are back
// where they started.
constexpr uint8_t kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr uint8_t kSBoxes[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}},
};
// clang-format on

/// Bit i of the result is the bit that entry i of the table names.
constexpr uint64_t permute(uint64_t bits, std::span<const uint8_t> table) {
    uint64_t result = 0;
    // Table entries count from 1. The first entry of the initial permutation is 58, so bit 57 of
    // the input becomes bit 0 of the result.
    for (size_t i = 0; i < table.size(); ++i) result |= (bits >> (table[i] - 1) & 1) << i;
    return result;
}

/// What the initial permutation, or its inverse, makes of each value of each byte of a block.
class BlockPermutation {
public:
    constexpr explicit BlockPermutation(bool inverse) {
        for (int i = 0; i < 64; ++i) {
            // The inverse swaps source and target. For i = 0 the forward table moves bit 57 to bit
            // 0: that is bit 1 of byte 7, so byByte_[7][value] gains bit 0 for every value that
            // has bit 1 set. The inverse moves bit 0 to bit 57.
            const int from = inverse ? i : kInitialPermutation[i] - 1;
            const int to = inverse ? kInitialPermutation[i] - 1 : i;
            for (uint64_t value = 0; value < 256; ++value) byByte_[from / 8][value] |= (value >> from % 8 & 1) << to;
        }
    }

    uint64_t operator()(uint64_t block) const {
        uint64_t result = 0;
        // Each input bit has a target of its own, so the contributions of the eight bytes never
        // overlap and can be joined with OR.
        for (int byte = 0; byte < 8; ++byte, block >>= 8) result |= byByte_[byte][block & 0xFF];
        return result;
    }

private:
    uint64_t byByte_[8][256] = {};
};

/// What each S-box, followed by the round permutation, makes of each six-bit input.
struct RoundTable {
    constexpr RoundTable() {
        for (int box = 0; box < 8; ++box) {
            for (int input = 0; input < 64; ++input) {
                const auto bit = [input](int position) { return input >> position & 1; };
                // The outer two bits choose the row and the inner four the column, with the lowest
                // bit weighing most. Input 2 has just bit 1 set, so it means row 0, column 8,
                // where the first box holds 3. The round permutation sends bits 0 and 1 of that to
                // bits 8 and 16, so byBox[0][2] is 65792.
                const int row = 2 * bit(0) + bit(5);
                const int column = 8 * bit(1) + 4 * bit(2) + 2 * bit(3) + bit(4);
                // Box j owns bits 4j to 4j + 3 before the permutation, so the entries of different
                // boxes never share a bit.
                const uint64_t output = uint64_t{kSBoxes[box][row][column]} << 4 * box;
                byBox[box][input] = static_cast<uint32_t>(permute(output, kRoundPermutation));
            }
        }
    }

    uint32_t byBox[8][64] = {};
};

constexpr BlockPermutation kEnter(false);
constexpr BlockPermutation kLeave(true);
constexpr RoundTable kRound;

/// The expansion gives S-box j the six bits from 4j - 1 on, so two rotations line up all eight inputs with bytes.
inline uint32_t roundFunction(uint32_t half, const DES_C::RoundKey& key) {
    // After this rotation the inputs of boxes 0, 2, 4 and 6 start at bits 0, 8, 16 and 24; box 0,
    // for one, gets bits 31, 0, 1, 2, 3 and 4 of the half. The other rotation does the same for
    // the odd boxes. The round key is packed in the same layout, and the mask 63 drops the two
    // spare bits of each byte.
    const uint32_t even = std::rotl(half, 1) ^ key[0];
    const uint32_t odd = std::rotr(half, 3) ^ key[1];
    const auto& box = kRound.byBox;
    return box[0][even & 63] ^ box[2][even >> 8 & 63] ^ box[4][even >> 16 & 63] ^ box[6][even >> 24 & 63] ^
           box[1][odd & 63] ^ box[3][odd >> 8 & 63] ^ box[5][odd >> 16 & 63] ^ box[7][odd >> 24 & 63];
}

/// Sixteen rounds, two at a time so that the halves never have to change places.
uint64_t runRounds(uint64_t block, const DES_C::RoundKeys& keys, bool decipher) {
    auto left = static_cast<uint32_t>(block);
    auto right = static_cast<uint32_t>(block >> 32);
    if (decipher) {
        // Undoes the enciphering rounds from the last to the first. The last one changed the right
        // half with key 15, so that is repeated first: a second XOR with the same value cancels
        // it, because the left half has not changed in between.
        for (int round = 15; round > 0; round -= 2) {
            right ^= roundFunction(left, keys[round]);
            left ^= roundFunction(right, keys[round - 1]);
        }
    } else {
        for (int round = 0; round < 16; round += 2) {
            left ^= roundFunction(right, keys[round]);
            right ^= roundFunction(left, keys[round + 1]);
        }
    }
    return uint64_t{right} << 32 | left;
}

DES_C::RoundKeys scheduleKeys(uint64_t key) {
    constexpr int kHalfBits = 28;
    constexpr uint64_t kHalfMask = (uint64_t{1} << kHalfBits) - 1;
    // Bit 0 counts as the first bit, so a shift towards the first bit is a rotation to the right.
    // The half must have no bits above 27, and bits that fall off the low end return at the top: 1
    // rotated by 1 is bit 27.
    const auto rotate = [](uint64_t half, int by) { return (half >> by | half << (kHalfBits - by)) & kHalfMask; };

    DES_C::RoundKeys keys{};
    uint64_t halves = permute(key, kPermutedChoice1);
    for (size_t round = 0; round < keys.size(); ++round) {
        const int shift = kKeyShifts[round];
        // The rotation builds on that of the round before, so the rounds have to be worked out in
        // order. The halves turn separately and no bit crosses between them.
        halves = rotate(halves & kHalfMask, shift) | rotate(halves >> kHalfBits, shift) << kHalfBits;
        const uint64_t bits = permute(halves, kPermutedChoice2);
        for (int box = 0; box < 8; ++box) {
            // Packs the six bits of each box where roundFunction looks for them. Box 5 takes bits
            // 30 to 35 and goes into the second word, shifted by 16.
            keys[round][box % 2] |= static_cast<uint32_t>(bits >> 6 * box & 63) << 8 * (box / 2);
        }
    }
    return keys;
}

/// Missing bytes are zero.
uint64_t loadBlock(const char* bytes, size_t available) {
    uint64_t block = 0;
    // Copies no more than is there, so a short last block or key is not read past its end.
    if (available >= sizeof block) {
        std::memcpy(&block, bytes, sizeof block);
    } else if (available > 0) {
        std::memcpy(&block, bytes, available);
    }
    return block;
}

std::string processText(std::string_view data, std::string_view key, bool decipher) {
    // The spare block leaves room for rounding up: 13 bytes get a buffer of 21, of which 16 are
    // filled and kept. For empty data Des_Go does nothing, the length stays 0 and the result is
    // empty.
    std::string result(data.size() + DES_C::kBlockSize, '\0');
    size_t length = 0;
    DES_C().Des_Go(result.data(), data.data(), data.size(), key.data(), key.size(), length, decipher);
    result.resize(length);
    return result;
}

}  // namespace

std::string DES_C::encipher(std::string_view data, std::string_view key) {
    return processText(data, key, false);
}

std::string DES_C::decipher(std::string_view data, std::string_view key) {
    return processText(data, key, true);
}

void DES_C::SetKey(const char* key, size_t keyLength) {
    firstKeys_ = scheduleKeys(loadBlock(key, keyLength));
    // The second schedule is left as it was for a short key, so this flag decides whether it may
    // be used.
    triple_ = keyLength > kBlockSize;
    if (triple_) secondKeys_ = scheduleKeys(loadBlock(key + kBlockSize, keyLength - kBlockSize));
}

bool DES_C::Des_Go(char* out, const char* in, size_t length, const char* key, size_t keyLength, size_t& outLength,
                   bool decipher) {
    if (!out || !in || !key || length == 0) return false;
    SetKey(key, keyLength);
    for (size_t offset = 0; offset < length; offset += kBlockSize) {
        // A block is read in full before its place is written, so out may be the same buffer as in
        // if it has room for the padding.
        const uint64_t block = processBlock(loadBlock(in + offset, length - offset), decipher);
        std::memcpy(out + offset, &block, kBlockSize);
        outLength += kBlockSize;
    }
    return true;
}

uint64_t DES_C::processBlock(uint64_t block, bool decipher) const {
    // Between the three passes of the triple form, the two block permutations would cancel out.
    block = runRounds(kEnter(block), firstKeys_, decipher);
    // The middle pass runs in the opposite direction with the second key. The order of keys reads
    // the same both ways, so deciphering needs only the flag turned round. A key with two equal
    // halves gives the same result as the single form, since the first two passes cancel.
    if (triple_) block = runRounds(runRounds(block, secondKeys_, !decipher), firstKeys_, decipher);
    return kLeave(block);
}

}  // namespace pixtarn
