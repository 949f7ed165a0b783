/*
 * Renders glyphs with FreeType into grids of opaque and clear pixels. `render` gets its face from
 * a cache that opens and sizes a font on first use, then converts the bitmap by its pixel format.
 * Faces live as long as the library handle, and FreeType draws into a slot that the next glyph
 * overwrites, so the pixels are copied out before returning.
 */
#include "puzzlemaker/Fonts.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace pixtarn::maker {
namespace {

constexpr Source kSources[] = {
    {"mdi", "materialdesignicons-webfont.ttf", Style::Solid}, {"material", "MaterialIcons-Regular.ttf", Style::Solid},
    {"fork", "forkawesome-webfont.ttf", Style::Solid},        {"symbola", "Symbola_hint.ttf", Style::LineArt},
    {"shadow", "NotoColorEmoji.ttf", Style::Silhouette},      {"emoji", "NotoColorEmoji.ttf", Style::Colour},
};

constexpr int kOutlinePixels = 288;
constexpr int kHalfOpaque = 128;

// Returns the first match, or an empty path when there is none or the folder cannot be opened.
// `face` then fails to open that path and reports the missing font.
std::filesystem::path findFile(const std::filesystem::path& folder, std::string_view name) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        if (entry.path().filename() == name) return entry.path();
    }
    return {};
}

Grid<Pixel> fromCoverage(const FT_Bitmap& bitmap) {
    return Grid<Pixel>::generate(static_cast<int>(bitmap.rows), static_cast<int>(bitmap.width), [&](int row, int col) {
        // `pitch` is the distance between rows in bytes, which may be more than the width. The
        // colour stays at its default, since coverage carries none.
        return Pixel{{}, bitmap.buffer[row * bitmap.pitch + col] >= kHalfOpaque};
    });
}

/// Colour glyphs come in one size only, too coarse for 50 cells, so they are doubled with linear interpolation.
Grid<Pixel> fromColourBitmap(const FT_Bitmap& bitmap) {
    const int rows = static_cast<int>(bitmap.rows);
    const int cols = static_cast<int>(bitmap.width);
    // Even positions fall on a source pixel, odd ones between two: 3 rows become 5, and row 3
    // blends source rows 1 and 2. At an even position both loop values are equal, so four samples
    // are summed in any case.
    return Grid<Pixel>::generate(2 * rows - 1, 2 * cols - 1, [&](int row, int col) {
        std::array<int, 4> bgra{};
        for (const int y : {row / 2, (row + 1) / 2}) {
            for (const int x : {col / 2, (col + 1) / 2}) {
                for (int i = 0; i < 4; ++i) bgra[i] += bitmap.buffer[y * bitmap.pitch + 4 * x + i];
            }
        }
        // The sums hold four samples, hence the fourfold threshold. It also keeps the division
        // below from meeting a zero alpha.
        if (bgra[3] < 4 * kHalfOpaque) return Pixel{};
        // FreeType's colours are premultiplied by alpha, so this divides it out: sums of 400 for a
        // channel and 800 for alpha give 127.
        const auto straight = [&](int i) { return static_cast<std::uint8_t>(std::min(255, bgra[i] * 255 / bgra[3])); };
        return Pixel{{straight(2), straight(1), straight(0)}, true};
    });
}

}  // namespace

// Null for an unknown name. The pointer is into a constant table and stays valid.
const Source* findSource(std::string_view name) {
    const auto* source = std::ranges::find(kSources, name, &Source::name);
    return source == std::end(kSources) ? nullptr : source;
}

Fonts::Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Closing the library also frees its faces, so `faces_` needs no clean-up of its own.
    library_.reset(library, FT_Done_FreeType);
}

FT_Face Fonts::face(std::string_view fontFile) {
    if (const auto known = faces_.find(fontFile); known != faces_.end()) return known->second;

    FT_Face face = nullptr;
    if (FT_New_Face(library_.get(), findFile(folder_, fontFile).c_str(), 0, &face) != 0) {
        throw std::runtime_error(fmt::format("no font {} below {}; see packages.txt", fontFile, folder_.string()));
    }
    if (FT_HAS_COLOR(face)) {
        // Bitmap strikes cannot be scaled to a requested size, so the first one is taken.
        FT_Select_Size(face, 0);
    } else {
        FT_Set_Pixel_Sizes(face, 0, kOutlinePixels);
    }
    return faces_.emplace(fontFile, face).first->second;
}

std::optional<Grid<Pixel>> Fonts::render(const Source& source, char32_t codePoint) {
    FT_Face font = face(source.fontFile);
    const FT_UInt glyph = FT_Get_Char_Index(font, codePoint);
    if (glyph == 0 || FT_Load_Glyph(font, glyph, FT_LOAD_RENDER | FT_LOAD_COLOR | FT_LOAD_NO_HINTING) != 0) {
        return std::nullopt;
    }
    const FT_Bitmap& bitmap = font->glyph->bitmap;
    auto pixels = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA ? fromColourBitmap(bitmap) : fromCoverage(bitmap);
    // A glyph without an opaque pixel counts as missing, so callers get something to draw.
    if (std::ranges::none_of(pixels.values, &Pixel::opaque)) return std::nullopt;
    return pixels;
}

}  // namespace pixtarn::maker
