/*
 * Turns styled text into box sizes and white glyph pictures with Pango and Cairo. Measuring and
 * drawing go through the same layout step and the same line height, which is worked out from the
 * font size and not taken from the font, so a picture fits the box measured for it. Both share one
 * Pango context and one list of font families. Setting the language changes both of these, which
 * affects texts laid out afterwards, while pictures already made keep their shapes.
 */
#include "platform/render/Text.h"

#include <cmath>

#include <pango/pangocairo.h>

#include "platform/io/Log.h"

namespace pixtarn {
namespace {

// One height for every script, so that a layout measured with a Latin text also holds a Japanese one.
constexpr float kLineHeight = 1.2f;
// Caps each side of a raster, in pixels. Ink past it is cut off at the right and the bottom, since
// the top-left corner stays where it is.
constexpr int kLargestRaster = 8192;

// The release function is part of the type, so an `Owned` pointer has no deleter to store or to be
// given at run time.
template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const {
        release(object);
    }
};
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Layout = Owned<PangoLayout, g_object_unref>;

std::string fontFamilies = "Roboto, Noto Sans CJK SC, sans-serif";

/// Unhinted, so that a text takes the same room at every device scale.
PangoContext* context() {
    // Made on first use and never released, so layouts can rely on it for the whole run.
    static PangoContext* const shared = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options.get());
        // Rounding would move glyphs to whole design units here, as the context knows nothing of
        // the device scale that is applied later.
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return shared;
}

// An absolute size leaves the screen's DPI out of it: 12 units become 12 * `PANGO_SCALE`. Sizes
// below 1 are raised to 1 for the font, though not for the line height.
Owned<PangoFontDescription, pango_font_description_free> fontOf(const TextStyle& style) {
    Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), fontFamilies.c_str());
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), std::max(style.fontSize, 1.0f) * PANGO_SCALE);
    return font;
}

// Tries to load the default style's font once. The answer then stands for the whole run, even
// after `setTextLanguage` changes the families.
bool anyFontIsInstalled() {
    static const bool installed = [] {
        const Owned<PangoFont, g_object_unref> font(pango_context_load_font(context(), fontOf({}).get()));
        if (!font) logWarning("text", "no font is installed");
        return font != nullptr;
    }();
    return installed;
}

Layout layOut(std::string_view text, const TextStyle& style) {
    Layout layout(pango_layout_new(context()));
    pango_layout_set_font_description(layout.get(), fontOf(style).get());
    // The base direction comes from the context, not from the letters of each paragraph.
    pango_layout_set_auto_dir(layout.get(), FALSE);
    if (style.wrapWidth > 0) {
        // The slack keeps a text on one line in a box that was made from its own measured width.
        pango_layout_set_width(layout.get(), pango_units_from_double(style.wrapWidth + 1));
        // Breaks between words where it can, and inside a word only when the word alone is too
        // wide for a line.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    // Pango needs valid UTF-8 and copies the text, so the temporary string may go at the end of
    // this statement.
    pango_layout_set_text(layout.get(), makeValidUtf8(text).c_str(), -1);
    return layout;
}

/// One line of a layout, placed in design units from the box's top-left corner.
struct Line {
    // Belongs to the layout, which must stay alive and unchanged while this is used.
    PangoLayoutLine* line;
    Point baseline;
    Rect ink;
};

// Without wrapping, the widest line is rounded up: 40.2 gives 41. The slack from `layOut` is not
// part of the box.
float boxWidth(PangoLayout* layout, const TextStyle& style) {
    if (style.wrapWidth > 0) return style.wrapWidth;
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    return std::ceil(static_cast<float>(pango_units_to_double(width)));
}

float lineHeight(const TextStyle& style) {
    return std::round(style.fontSize * kLineHeight);
}

// At font size 20 a line is 24 high and the first baseline is at (24 + 14.2) / 2 = 19.1, which
// leaves 4.9 free above and below the capitals. The next baseline is at 43.1, as `lines.size()`
// counts the lines already placed.
std::vector<Line> placeLines(PangoLayout* layout, const TextStyle& style) {
    // Centres the capitals, which stand 0.71 of the font size high, on the line.
    const float baseline = (lineHeight(style) + 0.71f * style.fontSize) / 2;
    const auto units = [](int value) { return static_cast<float>(pango_units_to_double(value)); };

    std::vector<Line> lines;
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle ink;
        PangoRectangle logical;
        // Extents are measured from the start of the line's own baseline, so the ink has to be
        // moved by `origin` to lie in the box.
        pango_layout_line_get_extents(line, &ink, &logical);
        const Point origin{(boxWidth(layout, style) - units(logical.width)) * shareBefore(style.align),
                           baseline + lineHeight(style) * static_cast<float>(lines.size())};
        lines.push_back(
            {line, origin, Rect{units(ink.x), units(ink.y), units(ink.width), units(ink.height)}.movedBy(origin)});
    }
    return lines;
}

/// The whole pixels around everything that the lines draw.
Rect inkBounds(const std::vector<Line>& lines, float pixelsPerUnit) {
    Point low{INFINITY, INFINITY};
    Point high{-INFINITY, -INFINITY};
    for (const Line& line : lines) {
        if (line.ink.empty()) continue;
        low = {std::min(low.x, line.ink.x), std::min(low.y, line.ink.y)};
        high = {std::max(high.x, line.ink.right()), std::max(high.y, line.ink.top())};
    }
    // No line had ink, as with a text of spaces, so the infinities are still in place and must not
    // reach the arithmetic below.
    if (low.x > high.x) return {};
    // The extra pixel on each side leaves room for soft edges and for the shift when baselines are
    // rounded. Ink from 0.4 to 10.2 at scale 2 gives a corner at -1 and a width of 23.
    const Point corner{std::floor(low.x * pixelsPerUnit) - 1, std::floor(low.y * pixelsPerUnit) - 1};
    return Rect::of(corner, {std::min<float>(std::ceil(high.x * pixelsPerUnit) + 1 - corner.x, kLargestRaster),
                             std::min<float>(std::ceil(high.y * pixelsPerUnit) + 1 - corner.y, kLargestRaster)});
}

// In valid UTF-8 this byte only starts four-byte characters, from U+10000 to U+3FFFF, where most
// emoji lie.
bool mayHoldBitmapGlyphs(std::string_view text) {
    return text.find('\xF0') != std::string_view::npos;
}

Image whiteWithAlphaOf(cairo_surface_t* mask) {
    cairo_surface_flush(mask);
    Image image(cairo_image_surface_get_width(mask), cairo_image_surface_get_height(mask));
    const unsigned char* alpha = cairo_image_surface_get_data(mask);
    // Cairo may pad its rows, so the pointer moves by the stride and not by the width.
    for (int y = 0; y < image.height(); ++y, alpha += cairo_image_surface_get_stride(mask)) {
        for (int x = 0; x < image.width(); ++x) image.row(y)[x] = kWhite.withAlpha(alpha[x]);
    }
    return image;
}

}  // namespace

// An empty text still takes one line, so a box does not collapse when its text is cleared.
Size measureText(std::string_view text, const TextStyle& style) {
    if (text.empty() || !anyFontIsInstalled()) return {style.wrapWidth, lineHeight(style)};
    const Layout layout = layOut(text, style);
    return {boxWidth(layout.get(), style),
            lineHeight(style) * static_cast<float>(pango_layout_get_line_count(layout.get()))};
}

TextRaster rasterizeText(std::string_view text, const TextStyle& style, float pixelsPerUnit) {
    if (text.empty() || !anyFontIsInstalled()) return {};
    const Layout layout = layOut(text, style);
    const std::vector<Line> lines = placeLines(layout.get(), style);
    const Rect bounds = inkBounds(lines, pixelsPerUnit);
    if (bounds.empty()) return {};

    const Owned<cairo_surface_t, cairo_surface_destroy> mask(
        cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(bounds.width), static_cast<int>(bounds.height)));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(mask.get()));
    // Called before the scaling, so the offset counts in pixels and the corner of `bounds` lands
    // on the mask's first pixel.
    cairo_translate(canvas.get(), -bounds.x, -bounds.y);
    cairo_scale(canvas.get(), pixelsPerUnit, pixelsPerUnit);
    for (const Line& line : lines) {
        // Baselines on whole pixels keep the letters crisp; outlines keep their spacing exact, which glyphs do not.
        cairo_move_to(canvas.get(), line.baseline.x, std::round(line.baseline.y * pixelsPerUnit) / pixelsPerUnit);
        // Bitmap glyphs have no outline to fill, so they must be shown as glyphs. The mask keeps
        // only their alpha, not their colours.
        if (mayHoldBitmapGlyphs(text)) {
            pango_cairo_show_layout_line(canvas.get(), line.line);
        } else {
            pango_cairo_layout_line_path(canvas.get(), line.line);
            cairo_fill(canvas.get());
        }
    }
    return {Picture::fromImage(whiteWithAlphaOf(mask.get()), 1), bounds.origin()};
}

// Tags are compared by their beginning and in lower case. A tag that matches no entry, such as
// "en" or "zh-cn", gets the "SC" font.
void setTextLanguage(std::string_view tag) {
    constexpr std::pair<std::string_view, const char*> kRegions[] = {
        {"ja", "JP"}, {"ko", "KR"}, {"zh-tw", "TC"}, {"zh-hk", "HK"}, {"zh-mo", "HK"}};
    std::string region = "SC";
    for (const auto& [language, name] : kRegions) {
        if (tag.starts_with(language)) region = name;
    }
    fontFamilies = "Roboto, Noto Sans CJK " + region + ", sans-serif";
    pango_context_set_language(context(), pango_language_from_string(std::string(tag).c_str()));
}

std::string makeValidUtf8(std::string_view text) {
    if (text.empty()) return {};
    // The length is passed because a view need not end in a null byte.
    const Owned<gchar, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    return valid.get();
}

}  // namespace pixtarn
