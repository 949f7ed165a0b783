#include "puzzlemaker/ContactSheet.h"

#include <algorithm>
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

void setColour(cairo_t* canvas, Rgb colour) {
    cairo_set_source_rgb(canvas, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void drawTile(cairo_t* canvas, const Picture& picture, std::size_t index, int side) {
    cairo_rectangle(canvas, 0, 0, side + kGap - 2, side + kCaptionHeight + kGap);
    cairo_clip(canvas);
    setColour(canvas, kCaptionColour);
    cairo_move_to(canvas, 0, kCaptionHeight - 3);
    cairo_show_text(canvas, fmt::format("{} {}", index, picture.name).c_str());

    const int pitch = side / picture.longerSide();
    for (int row = 0; row < picture.cells.rows; ++row) {
        for (int col = 0; col < picture.cells.cols; ++col) {
            const Ink ink = picture.cells.at(row, col);
            if (ink == kBlank) continue;
            setColour(canvas, picture.isColour() ? picture.palette[ink - 1] : kBlack);
            cairo_rectangle(canvas, col * pitch, kCaptionHeight + row * pitch, pitch, pitch);
            cairo_fill(canvas);
        }
    }
}

}  // namespace

void writeContactSheets(std::span<const Picture> pictures, const std::filesystem::path& stem) {
    int side = kLeastPictureSide;
    for (const Picture& picture : pictures) side = std::max(side, 3 * picture.longerSide());
    const int tileWidth = side + kGap;
    const int tileHeight = side + kCaptionHeight + kGap / 2;
    const int across = kSheetWidth / tileWidth;
    const std::size_t perSheet = static_cast<std::size_t>(across) * (kSheetHeight / tileHeight);

    for (std::size_t first = 0; first < pictures.size(); first += perSheet) {
        const int count = static_cast<int>(std::min(perSheet, pictures.size() - first));
        const int height = (count + across - 1) / across * tileHeight;
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> sheet(
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height), cairo_surface_destroy);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(sheet.get()), cairo_destroy);
        setColour(canvas.get(), kPaper);
        cairo_paint(canvas.get());
        cairo_select_font_face(canvas.get(), "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(canvas.get(), kCaptionHeight - 1);

        for (int i = 0; i < count; ++i) {
            const int left = kGap / 2 + i % across * tileWidth;
            const int top = i / across * tileHeight;
            cairo_save(canvas.get());
            cairo_translate(canvas.get(), left, top);
            drawTile(canvas.get(), pictures[first + i], first + i, side);
            cairo_restore(canvas.get());
        }
        const std::string file = fmt::format("{}-{}.png", stem.string(), first / perSheet + 1);
        if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot write " + file);
        }
    }
}

}  // namespace pixtarn::maker
