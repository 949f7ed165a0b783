/*
 * Supplies the float arithmetic for placing and clipping boxes, all of it constexpr and by value.
 * `Rect` builds on `Point` and `Size`, and `Transform` maps both points and rectangles between
 * nested coordinate systems. The y axis points up, so a rectangle's origin is its lowest corner
 * and `top()` is its largest y.
 */
#pragma once

#include <algorithm>

namespace pixtarn {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle, given by its lower-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] static constexpr Rect of(Point origin, Size size) {
        return {origin.x, origin.y, size.width, size.height};
    }

    [[nodiscard]] constexpr Point origin() const { return {x, y}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr float right() const { return x + width; }
    [[nodiscard]] constexpr float top() const { return y + height; }
    [[nodiscard]] constexpr Point center() const { return origin() + size().center(); }
    // Negative sizes count as empty too, which `intersection` relies on.
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// The edges count as inside.
    [[nodiscard]] constexpr bool contains(Point p) const {
        // Two rectangles that share an edge both contain the points on it.
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    [[nodiscard]] constexpr Rect movedBy(Point delta) const { return of(origin() + delta, size()); }
    [[nodiscard]] constexpr Rect intersection(const Rect& other) const {
        // Rectangles that don't meet give a negative size, not a zero one: spans 0 to 10 and 15 to
        // 20 yield left 15 and width -5. Test the result with `empty()` before using its size.
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A scaling followed by a shift. Nothing in the game rotates or mirrors, so rectangles stay rectangles.
struct Transform {
    float scaleX = 1;
    float scaleY = 1;
    Point shift;

    [[nodiscard]] constexpr Point apply(Point p) const { return {p.x * scaleX + shift.x, p.y * scaleY + shift.y}; }
    [[nodiscard]] constexpr Rect apply(const Rect& r) const {
        // The shift moves the origin only; a size is just scaled.
        return Rect::of(apply(r.origin()), {r.width * scaleX, r.height * scaleY});
    }
    // Inverts `apply`, so neither scale may be 0.
    [[nodiscard]] constexpr Point undo(Point p) const { return {(p.x - shift.x) / scaleX, (p.y - shift.y) / scaleY}; }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner shift passes through the outer transform. With outer scale 2 and shift 10,
        // inner scale 3 and shift 5, the product has scale 6 and shift 20: 1 becomes 8, then 26,
        // and directly 6 + 20 = 26. Swapping the operands gives another result.
        return {scaleX * inner.scaleX, scaleY * inner.scaleY, apply(inner.shift)};
    }
};

/// Points of a box as fractions of its size, for anchors and for `Node::place`.
namespace anchor {
inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottom{0.5f, 0};
inline constexpr Point kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5f};
inline constexpr Point kCenter{0.5f, 0.5f};
inline constexpr Point kRight{1, 0.5f};
inline constexpr Point kTopLeft{0, 1};
inline constexpr Point kTop{0.5f, 1};
inline constexpr Point kTopRight{1, 1};
}  // namespace anchor

}  // namespace pixtarn
