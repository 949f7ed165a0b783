#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "puzzlemaker/Fonts.h"
#include "puzzlemaker/Picture.h"
#include "puzzlemaker/SourceFile.h"

namespace pixtarn::maker {

enum class Role { Collection, Stages, ExtraStages, Dailies, Pack };

/// The puzzles of one shipped file, in the order by which the game stores progress.
struct PuzzleList {
    Role role = Role::Collection;
    std::string file;
    int level = 0;        ///< Of collections and packs.
    std::string title;    ///< Of packs.
    bool colour = false;  ///< Of every picture, but among the dailies, which mix the kinds.
    std::vector<Picture> pictures;
};

/// One puzzle that is cut from a glyph, and where it goes.
struct GlyphUse {
    int size = 0;
    bool mirrored = false;
    std::size_t list = 0;
    std::size_t index = 0;
    Place place;  ///< In the list.
};

struct Glyph {
    const Source* source = nullptr;
    char32_t codePoint = 0;
    Place place;
    std::vector<GlyphUse> uses;
};

/// What the sources ask for. The drawings are complete; the pictures that come from glyphs have only their names.
struct Catalogue {
    std::vector<PuzzleList> lists;
    std::vector<Glyph> glyphs;
};

/// Reads contents.txt, glyphs.txt, and what they name in lists/ and drawings/. Throws `SourceError`.
[[nodiscard]] Catalogue readCatalogue(const std::filesystem::path& folder);

}  // namespace pixtarn::maker
