#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "play/puzzle/PuzzleItem.h"

namespace pixtarn {

class BoardLayer;

/// Builds the pages of the tutorial, each of the visible size. Its boards and toolbars are only pictures.
class HelpPages {
public:
    /// The pages place their content downwards from `contentTop`.
    explicit HelpPages(float contentTop);

    /// These five solve a 5 x 5 puzzle step by step.
    [[nodiscard]] Ref<Layer> createPage1() const;
    [[nodiscard]] Ref<Layer> createPage2() const;
    [[nodiscard]] Ref<Layer> createPage3() const;
    [[nodiscard]] Ref<Layer> createPage4() const;
    [[nodiscard]] Ref<Layer> createPage5() const;
    /// The direction keys under a large puzzle.
    [[nodiscard]] Ref<Layer> createPage51() const;
    /// The finished picture, and the button that leaves.
    [[nodiscard]] Ref<Layer> createPage6(Ref<Node> button) const;

private:
    struct Lesson;

    [[nodiscard]] Ref<Layer> createLesson(const Lesson& lesson) const;
    [[nodiscard]] static Ref<Label> createTextSprite(std::string text);
    Label* addText(Node& page, std::string_view key) const;
    BoardLayer* addBoard(Node& page, Ref<const PuzzleItem> puzzle, const std::vector<std::string>& progress,
                         float top) const;
    [[nodiscard]] static Ref<Layer> createToolbar(bool fillSelected, bool fillFramed, bool xSelected, bool xFramed);
    static void drawGridFrame(Node& page, const std::vector<Rect>& rectangles, const std::string& image);
    void showImage(Node& page, float top) const;

    float contentTop_;
    Size boardArea_;
    Ref<const PuzzleItem> smallSample_;
    Ref<const PuzzleItem> largeSample_;
};

}  // namespace pixtarn
