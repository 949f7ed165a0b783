#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "puzzlemaker/Colour.h"
#include "puzzlemaker/Grid.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace pixtarn::maker {

/// How a glyph becomes ink.
enum class Style {
    Solid,       ///< Black-and-white, from filled shapes.
    LineArt,     ///< Black-and-white, from strokes thinner than a cell.
    Silhouette,  ///< Black-and-white, from a colour glyph whose light and dark details are knocked out.
    Colour,
};

/// A picture font and the way in which it is used, under the name that the catalogue gives the pair.
struct Source {
    std::string_view name;
    std::string_view fontFile;
    Style style;
};

[[nodiscard]] const Source* findSource(std::string_view name);

struct Pixel {
    Rgb colour;
    bool opaque = false;
};

/// Draws glyphs large. One thread at a time may use it.
class Fonts {
public:
    /// The font files are looked for anywhere below `folder`.
    explicit Fonts(std::filesystem::path folder);

    /// Nothing when the font has no such glyph. Throws when the font itself is missing.
    [[nodiscard]] std::optional<Grid<Pixel>> render(const Source& source, char32_t codePoint);

private:
    FT_FaceRec_* face(std::string_view fontFile);

    std::filesystem::path folder_;
    std::shared_ptr<FT_LibraryRec_> library_;
    std::map<std::string, FT_FaceRec_*, std::less<>> faces_;  ///< Owned by the library.
};

}  // namespace pixtarn::maker
