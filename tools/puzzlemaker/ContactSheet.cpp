/*
 * Draws puzzle pictures in rows of tiles on PNG sheets, in two layouts. Contact sheets size their
 * tiles by the largest picture and caption each with its index and origin, while numbered sheets
 * have fixed tiles that show nothing but a number. Both split the pictures into sheets and pass
 * writeSheet a callback, which it runs on the blank paper before saving. The tile functions draw
 * from the canvas's origin and leave it shifted, so each call must stand between a save and a
 * restore.
 */
#include "puzzlemaker/ContactSheet.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include <cairo.h>
#include <fmt/core.h>

namespace pixtarn::maker {
namespace {

constexpr int kSheetWidth = 1920;
constexpr int kSheetHeight = 1560;
constexpr int kLeastPictureSide = 80;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 14;
constexpr Rgb kBlack{40, 44, 52};
constexpr Rgb kCaptionColour{160, 30, 30};

// Numbered sheets: large enough that a 50-cell picture still has 7 pixels a cell.
constexpr int kNumberedAcross = 5;
constexpr int kNumberedDown = 4;
constexpr int kNumberedSide = 360;
constexpr int kNumberHeight = 34;
constexpr Rgb kBoardEdge{200, 200, 200};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void setColour(cairo_t* canvas, Rgb colour) {
    cairo_set_source_rgb(canvas, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

/// The cells from the canvas's origin, `pitch` pixels each.
void drawCells(cairo_t* canvas, const Picture& picture, int pitch) {
    for (int row = 0; row < picture.cells.rows; ++row) {
        for (int col = 0; col < picture.cells.cols; ++col) {
            // Blank cells are left out, so the paper shows through. Inks count from 1, so ink 1 is
            // the first colour of the palette.
            const Ink ink = picture.cells.at(row, col);
            if (ink == kBlank) continue;
            setColour(canvas, picture.isColour() ? picture.palette[ink - 1] : kBlack);
            cairo_rectangle(canvas, col * pitch, row * pitch, pitch, pitch);
            cairo_fill(canvas);
        }
    }
}

/// Paints a sheet of paper, lets `draw` fill it, and writes it as a PNG.
void writeSheet(int width, int height, int fontSize, const std::string& file,
                const std::function<void(cairo_t*)>& draw) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    const Canvas canvas(cairo_create(sheet.get()), cairo_destroy);
    setColour(canvas.get(), kPaper);
    cairo_paint(canvas.get());
    cairo_select_font_face(canvas.get(), "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), fontSize);
    draw(canvas.get());
    // Cairo hands out a surface in an error state rather than null, so a failed creation is also
    // noticed here.
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file);
    }
}

void drawCaptionedTile(cairo_t* canvas, const Picture& picture, std::size_t index, int side) {
    // Cuts off a long caption before it reaches the next tile. A clip can only shrink, so it takes
    // the caller's restore to lift it.
    cairo_rectangle(canvas, 0, 0, side + kGap - 2, side + kCaptionHeight + kGap);
    cairo_clip(canvas);
    setColour(canvas, kCaptionColour);
    cairo_move_to(canvas, 0, kCaptionHeight - 3);
    cairo_show_text(canvas,
                    fmt::format("{} {}", index, picture.origin.empty() ? picture.name : picture.origin).c_str());
    cairo_translate(canvas, 0, kCaptionHeight);
    // Whole pixels for each cell, rounded down: 15 cells in a side of 80 get 5 pixels each and
    // fill 75. The picture must have its cells by now, as a longer side of zero cannot divide.
    drawCells(canvas, picture, side / picture.longerSide());
}

void drawNumberedTile(cairo_t* canvas, const Picture& picture, std::size_t number) {
    setColour(canvas, kBlack);
    cairo_move_to(canvas, 0, kNumberHeight - 8);
    cairo_show_text(canvas, std::to_string(number).c_str());

    const int pitch = kNumberedSide / picture.longerSide();
    const int width = pitch * picture.cells.cols;
    const int height = pitch * picture.cells.rows;
    // Centres the board in its square. A picture of 20x15 cells has a pitch of 18 and measures
    // 360x270, so it moves down by 45 pixels.
    cairo_translate(canvas, (kNumberedSide - width) / 2, kNumberHeight + (kNumberedSide - height) / 2);
    setColour(canvas, kBoardEdge);
    cairo_set_line_width(canvas, 1);
    // A line one pixel wide centred on -1.5 covers exactly the pixels from -2 to -1. That keeps it
    // sharp and leaves one pixel of paper between the edge and the cells.
    cairo_rectangle(canvas, -1.5, -1.5, width + 3, height + 3);
    cairo_stroke(canvas);
    drawCells(canvas, picture, pitch);
}

}  // namespace

void writeContactSheets(std::span<const Picture> pictures, const std::filesystem::path& stem) {
    int side = kLeastPictureSide;
    // The largest picture gets at least 3 pixels a cell, and all sheets of the call share the
    // resulting side.
    for (const Picture& picture : pictures) side = std::max(side, 3 * picture.longerSide());
    const int tileWidth = side + kGap;
    const int tileHeight = side + kCaptionHeight + kGap / 2;
    const int across = kSheetWidth / tileWidth;
    // With the least side of 80, a tile is 92x100 pixels, so 20 fit across and 15 down, which
    // makes 300 a sheet.
    const std::size_t perSheet = static_cast<std::size_t>(across) * (kSheetHeight / tileHeight);

    for (std::size_t first = 0; first < pictures.size(); first += perSheet) {
        const int count = static_cast<int>(std::min(perSheet, pictures.size() - first));
        // Rounds up to whole rows before multiplying, so the last sheet is only as tall as it
        // needs to be: 21 tiles at 20 across take 2 rows.
        const int height = (count + across - 1) / across * tileHeight;
        const std::string file = fmt::format("{}-{}.png", stem.string(), first / perSheet + 1);
        writeSheet(kSheetWidth, height, kCaptionHeight - 1, file, [&](cairo_t* canvas) {
            for (int i = 0; i < count; ++i) {
                cairo_save(canvas);
                cairo_translate(canvas, kGap / 2 + i % across * tileWidth, i / across * tileHeight);
                // The caption counts from 0 across all sheets, so it is the picture's index in the
                // span.
                drawCaptionedTile(canvas, pictures[first + i], first + i, side);
                cairo_restore(canvas);
            }
        });
    }
}

void writeNumberedSheets(std::span<const Picture* const> pictures, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const int tileWidth = kNumberedSide + 3 * kGap;
    const int tileHeight = kNumberHeight + kNumberedSide + 2 * kGap;
    constexpr std::size_t kPerSheet = kNumberedAcross * kNumberedDown;
    for (std::size_t first = 0; first < pictures.size(); first += kPerSheet) {
        const std::size_t count = std::min(kPerSheet, pictures.size() - first);
        const std::string file = (folder / fmt::format("sheet-{:02}.png", first / kPerSheet + 1)).string();
        // Each sheet has the full size, even when the last one holds few tiles. The extra gap in
        // the width makes the right margin as wide as the left, 24 pixels.
        writeSheet(kNumberedAcross * tileWidth + kGap, kNumberedDown * tileHeight, kNumberHeight - 6, file,
                   [&](cairo_t* canvas) {
                       for (std::size_t i = 0; i < count; ++i) {
                           cairo_save(canvas);
                           cairo_translate(canvas, 2 * kGap + static_cast<int>(i % kNumberedAcross) * tileWidth,
                                           kGap + static_cast<int>(i / kNumberedAcross) * tileHeight);
                           // Goes on across sheets and starts at 1, as the lines of sampleKey do:
                           // the first picture on the second sheet is 21.
                           drawNumberedTile(canvas, *pictures[first + i], first + i + 1);
                           cairo_restore(canvas);
                       }
                   });
    }
}

}  // namespace pixtarn::maker
