/*
 * Turns a folder of text sources into the catalogue of puzzle lists and glyphs, and stops with a
 * SourceError at the first broken rule. The glyph names are read first, because the lists refer to
 * them. Then each line of the contents opens a list, and the lines of that list's file append
 * pictures to it, either moved from a drawings file or as a bare name for a glyph. A glyph also
 * notes the list and index of each use, so the order of reading decides where its picture belongs.
 * Last comes a check that no drawing was left over.
 */
#include "puzzlemaker/Catalogue.h"

#include <algorithm>
#include <map>
#include <span>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "puzzlemaker/Drawings.h"

namespace pixtarn::maker {
namespace {

// Limits for the size written in a glyph's use. Drawings are not held to them here.
constexpr int kLeastSize = 10;
constexpr int kGreatestSize = 55;
constexpr int kGreatestLevel = 7;

/// How a line of the contents starts, and what follows its file name.
struct RoleSyntax {
    std::string_view word;
    Role role;
    bool hasLevel = false;
    bool hasTitle = false;
};

constexpr RoleSyntax kRoles[] = {
    {"collection", Role::Collection, true}, {"stages", Role::Stages},
    {"extra-stages", Role::ExtraStages},    {"dailies", Role::Dailies},
    {"pack", Role::Pack, true, true},
};

// An empty piece in the middle is kept, but one at the end is dropped: "a::b" gives three pieces,
// "a:b:" gives two, and an empty text gives none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream input(text);
    for (std::string piece; std::getline(input, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// Compares by value whatever the signedness of the parsed number, and narrows to int only once the
// range is known to fit.
int numberWithin(std::string_view text, int least, int greatest, const Place& place) {
    const auto number = parseNumber(text);
    if (!number || std::cmp_less(*number, least) || std::cmp_greater(*number, greatest)) {
        throw SourceError(place, fmt::format("\"{}\" is no number from {} to {}", text, least, greatest));
    }
    return static_cast<int>(*number);
}

PuzzleList parseContentsLine(const SourceLine& line) {
    const auto& words = line.words;
    const auto* syntax = std::ranges::find(kRoles, words[0], &RoleSyntax::word);
    if (syntax == std::end(kRoles)) throw SourceError(line.place, fmt::format("unknown role \"{}\"", words[0]));
    // Where a title would start, which is also the exact word count for a role without one: 2 for
    // "stages FILE", 3 for "collection FILE LEVEL". A pack needs at least 4 words, as its title
    // may have several.
    const std::size_t titleStart = syntax->hasLevel ? 3 : 2;
    if (syntax->hasTitle ? words.size() <= titleStart : words.size() != titleStart) {
        throw SourceError(line.place, fmt::format("expected \"{} FILE{}{}\"", words[0],
                                                  syntax->hasLevel ? " LEVEL" : "", syntax->hasTitle ? " TITLE" : ""));
    }
    // For a role without a title, the subspan starts right at the end of the words, so the joined
    // title is empty.
    return {.role = syntax->role,
            .file = words[1],
            .level = syntax->hasLevel ? numberWithin(words[2], 1, kGreatestLevel, line.place) : 0,
            .title = fmt::to_string(fmt::join(std::span(words).subspan(titleStart), " "))};
}

// Holds the state of a single reading. The list being filled is the last one in the catalogue, and
// the methods that add pictures rely on that.
class CatalogueReader {
public:
    explicit CatalogueReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Moves the catalogue out of the reader, hence callable only on an rvalue: a reader is good
    // for one reading.
    Catalogue read() && {
        const Place top{folder_.string()};
        for (const SourceLine& line : linesOf("glyphs.txt", top)) readGlyphs(line);
        for (const SourceLine& line : linesOf("contents.txt", top)) readList(line);
        checkEveryDrawingIsTaken();
        return std::move(catalogue_);
    }

private:
    [[nodiscard]] std::vector<SourceLine> linesOf(const std::string& file, const Place& askedAt) const {
        auto lines = readSource(folder_ / file, askedAt);
        // Blank lines go here, so the callers can take words[0] without asking. Drawings files are
        // read without this step and keep theirs.
        std::erase_if(lines, [](const SourceLine& line) { return line.words.empty(); });
        return lines;
    }

    void readGlyphs(const SourceLine& line) {
        const Source* source = findSource(line.words[0]);
        if (source == nullptr) throw SourceError(line.place, fmt::format("unknown source \"{}\"", line.words[0]));
        for (const std::string& word : std::span(line.words).subspan(1)) {
            const auto pieces = split(word, '=');
            const auto codePoint = pieces.size() == 2 ? parseNumber(pieces[1], 16) : std::nullopt;
            if (!codePoint) throw SourceError(line.place, fmt::format("\"{}\" is no glyph like \"cat=1f408\"", word));
            // The index is taken before the push below, so it is the place the glyph is about to
            // get. Names need to be unique only within their source, because the source is part of
            // the key.
            if (!glyphIndexes_.emplace(line.words[0] + ":" + pieces[0], catalogue_.glyphs.size()).second) {
                throw SourceError(line.place, fmt::format("the name \"{}\" is taken", pieces[0]));
            }
            catalogue_.glyphs.push_back({source, *codePoint, line.place});
        }
    }

    void readList(const SourceLine& contentsLine) {
        PuzzleList list = parseContentsLine(contentsLine);
        // The game keeps solved marks by file name alone.
        if (std::ranges::count(catalogue_.lists, list.file, &PuzzleList::file) > 0) {
            throw SourceError(contentsLine.place, list.file + " is named twice");
        }
        // Has to come before the lines are read, because addGlyphUse and add write to the last
        // list.
        catalogue_.lists.push_back(list);
        for (const SourceLine& line : linesOf("lists/" + list.file, contentsLine.place)) {
            // The word counts only at the start of a line and claims the whole line. On other
            // lines each word is a puzzle of its own.
            if (line.words[0] == "drawings") {
                addDrawings(line);
            } else {
                for (const std::string& word : line.words) addGlyphUse(word, line.place);
            }
        }
        if (catalogue_.lists.back().pictures.empty()) throw SourceError(contentsLine.place, list.file + " is empty");
    }

    /// A drawings file may be named on several lines; each takes the next COUNT of its drawings in their order.
    void addDrawings(const SourceLine& line) {
        if (line.words.size() != 3) throw SourceError(line.place, "expected \"drawings FILE COUNT\"");
        const std::string& file = line.words[1];
        // The file is parsed only when first named. Its entry outlives the list, so a later list
        // goes on where an earlier one stopped.
        auto [named, first] = drawingFiles_.try_emplace(file);
        DrawingFile& drawings = named->second;
        if (first) {
            drawings.firstNamedAt = line.place;
            drawings.pictures = parseDrawings(readSource(folder_ / "drawings" / file, line.place));
        }
        const auto count = parseNumber(line.words[2]);
        // The subtraction cannot wrap, as taken stays within the size. If a file of 10 drawings
        // has given 4 and then 6, a third line that asks for 1 is refused with 0 still to take.
        if (!count || *count > drawings.pictures.size() - drawings.taken) {
            throw SourceError(line.place,
                              fmt::format("{} holds {} drawings, {} of them still to take", file,
                                          drawings.pictures.size(), drawings.pictures.size() - drawings.taken));
        }
        for (std::size_t end = drawings.taken + *count; drawings.taken < end; ++drawings.taken) {
            // The emptied picture stays in the vector, so its size still tells how many drawings
            // the file holds.
            Picture drawing = std::move(drawings.pictures[drawings.taken]);
            drawing.origin = "drawing:" + drawing.name;
            // Asked before the call, because the move into add's parameter could otherwise empty
            // the picture first.
            const bool colour = drawing.isColour();
            add(std::move(drawing), colour, line.place);
        }
    }

    /// A drawing that no line takes would move the puzzles after it once somebody counts it in.
    void checkEveryDrawingIsTaken() const {
        // Makes sense only after all lists are read, since the lines that share a file may stand
        // in different lists.
        for (const auto& [file, drawings] : drawingFiles_) {
            if (drawings.taken != drawings.pictures.size()) {
                throw SourceError(drawings.firstNamedAt,
                                  fmt::format("{} holds {} drawings, but its lines take {}; another count moves the "
                                              "puzzles after them",
                                              file, drawings.pictures.size(), drawings.taken));
            }
        }
    }

    void addGlyphUse(const std::string& word, const Place& place) {
        const auto pieces = split(word, ':');
        const bool mirrored = pieces.size() == 4 && pieces[3] == "m";
        if (pieces.size() != 3 && !mirrored) {
            throw SourceError(place, fmt::format("\"{}\" is no puzzle like \"mdi:cat:15\" or \"mdi:cat:15:m\"", word));
        }
        const std::string key = pieces[0] + ":" + pieces[1];
        const auto known = glyphIndexes_.find(key);
        if (known == glyphIndexes_.end()) throw SourceError(place, fmt::format("unknown glyph \"{}\"", key));

        // The reference stays valid, because no glyph is added once the lists are being read.
        Glyph& glyph = catalogue_.glyphs[known->second];
        // The use records the place that add gives the picture just below, so nothing may be
        // appended in between. The third picture of the second list gets list 1 and index 2.
        glyph.uses.push_back({numberWithin(pieces[2], kLeastSize, kGreatestSize, place), mirrored,
                              catalogue_.lists.size() - 1, catalogue_.lists.back().pictures.size(), place});
        // Cuts the name at its first dot, so "cat.side" becomes the motif "cat". Without a dot,
        // find gives npos and the whole name stays.
        const std::string motif = pieces[1].substr(0, pieces[1].find('.'));
        // The picture has no palette yet, so its kind comes from the style of the glyph's source.
        add({motif, key}, glyph.source->style == Style::Colour, place);
    }

    void add(Picture picture, bool colour, const Place& place) {
        PuzzleList& list = catalogue_.lists.back();
        // The first picture settles the kind of a collection or pack. Stages and extra stages keep
        // the default, false, and so refuse colour.
        if (list.pictures.empty() && (list.role == Role::Collection || list.role == Role::Pack)) list.colour = colour;
        if (colour != list.colour && list.role != Role::Dailies) {
            throw SourceError(place, fmt::format("\"{}\" is of the wrong kind for {}", picture.name, list.file));
        }
        list.pictures.push_back(std::move(picture));
    }

    std::filesystem::path folder_;
    Catalogue catalogue_;
    std::map<std::string, std::size_t> glyphIndexes_;  ///< By "source:name".

    struct DrawingFile {
        std::vector<Picture> pictures;
        // How many drawings, from the front, have been moved into lists.
        std::size_t taken = 0;
        Place firstNamedAt;
    };
    std::map<std::string, DrawingFile> drawingFiles_;
};

}  // namespace

Catalogue readCatalogue(const std::filesystem::path& folder) {
    return CatalogueReader(folder).read();
}

}  // namespace pixtarn::maker
