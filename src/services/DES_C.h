#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pixtarn {

/// The block cipher of the puzzle archives, the packs and the stored score, in ECB mode. It keeps honest players from
/// editing files and protects no secret.
///
/// It has the tables of DES (FIPS 46) but is not DES: bits are numbered from the least significant one of each byte,
/// the S-boxes put out their lowest bit first, and the halves are not swapped after the last round.
class DES_C {
public:
    static constexpr size_t kBlockSize = 8;

    /// The whole text in one go. The last block is filled up with zero bytes, which deciphering gives back.
    [[nodiscard]] static std::string encipher(std::string_view data, std::string_view key);
    [[nodiscard]] static std::string decipher(std::string_view data, std::string_view key);

    /// Up to 8 bytes make a single key; 9 to 16 make two, for the triple form. Further bytes are ignored.
    void SetKey(const char* key, size_t keyLength);

    /// Processes `length` bytes into `out`, which must have room for whole blocks, and adds their size to `outLength`.
    /// False, with nothing done, when a pointer is null or the length is 0.
    bool Des_Go(char* out, const char* in, size_t length, const char* key, size_t keyLength, size_t& outLength,
                bool decipher);

    /// The 48 bits of one round: the six of each even S-box in a byte of the first word, the odd ones in the second.
    using RoundKey = std::array<uint32_t, 2>;
    using RoundKeys = std::array<RoundKey, 16>;

private:
    [[nodiscard]] uint64_t processBlock(uint64_t block, bool decipher) const;

    RoundKeys firstKeys_{};
    RoundKeys secondKeys_{};
    bool triple_ = false;
};

}  // namespace pixtarn
