/*
 * Renders small scenes through the Driver and checks either the pixels of a screenshot or the list
 * of quads and batches behind it. Positions are given in design units, 1440 by 2560 with y
 * pointing up, and drawn into a window of 540 by 960 pixels, so one unit is 0.375 pixels. Every
 * test starts from a white page that fills the screen and adds its nodes to that page.
 */
#include <set>

#include <gmock/gmock.h>

#include "platform/io/Files.h"
#include "support/Driver.h"

namespace pixtarn {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Size kWindow{540, 960};

// Allows a difference of 4 per channel for rounding and JPEG loss. The unary plus turns a channel
// into an int, so that a failure prints a number.
MATCHER_P(IsAbout, expected, "") {
    *result_listener << "is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - expected.r) <= 4 && std::abs(arg.g - expected.g) <= 4 && std::abs(arg.b - expected.b) <= 4;
}

class DrawingTest : public testing::Test {
protected:
    // Scales by 960 / 2560 = 0.375 and flips y, because image rows count downwards. For example
    // {50, 50} becomes 18.75 and 941.25, thus column 18 and row 941. The design y must be above 0,
    // since 0 would ask for row 960, one past the last.
    Color pixelAt(Point design) {
        const Point pixel = design * (kWindow.height / 2560);
        return game.screenshot().at(static_cast<int>(pixel.x), static_cast<int>(kWindow.height - pixel.y));
    }
    std::string saved(const Image& image, const std::string& name) {
        EXPECT_TRUE(name.ends_with("jpg") ? image.saveJpeg(game.dataFolder() + name)
                                          : image.savePng(game.dataFolder() + name));
        return game.dataFolder() + name;
    }

    Driver game{{.window = kWindow}};
    // Its initializer uses the driver, so this member has to stay declared after it.
    ColorLayer* page = game.showNode(ColorLayer::create(kWhite));
};

TEST_F(DrawingTest, OrderClipAndOpacity) {
    // Blue is added first but with order 1, so it must cover the red that comes later with the
    // default order.
    page->addChild(ColorLayer::createAt(kBlue, {0, 0, 100, 100}), 1);
    page->addChild(ColorLayer::createAt(kRed, {0, 0, 200, 100}));
    EXPECT_THAT(pixelAt({50, 50}), IsAbout(kBlue));

    auto* clip = page->addChild(ClippingNode::create(Layer::create({100, 100})), Point{400, 400});
    clip->addChild(ColorLayer::create(kRed));
    EXPECT_THAT(pixelAt({450, 450}), IsAbout(kRed));
    EXPECT_THAT(pixelAt({550, 450}), IsAbout(kWhite));

    // Without cascading, the opacity of the clip does not reach its child. With it, red at 128 of
    // 255 over white leaves 127 in green and blue.
    clip->setOpacity(128);
    EXPECT_THAT(pixelAt({450, 450}), IsAbout(kRed));
    clip->setCascadeOpacity(true);
    EXPECT_THAT(pixelAt({450, 450}), IsAbout(Color{255, 127, 127}));
}

TEST_F(DrawingTest, ThinLinesAreEvenWhereverTheyLie) {
    // A line is 4 * 0.375 = 1.5 pixels wide and the step is 12.375 pixels, so rounding each edge
    // by itself would mix widths of 1 and 2. The last line ends at 1311 of 1440 units, so white
    // follows it and its run is counted too.
    for (int line = 0; line < 40; ++line) {
        page->addChild(ColorLayer::createAt(kBlack, {static_cast<float>(line) * 33 + 20, 0, 4, 2560}));
    }
    const Image shot = game.screenshot();
    std::multiset<int> widths;
    for (int x = 0, run = 0; x < shot.width(); ++x) {
        ASSERT_TRUE(shot.at(x, 9) == kBlack || shot.at(x, 9) == kWhite);
        if (shot.at(x, 9) == kBlack) {
            ++run;
        } else if (run > 0) {
            widths.insert(std::exchange(run, 0));
        }
    }
    EXPECT_EQ(widths.size(), 40u);
    // A multiset is sorted, so equal first and last elements mean that all the widths are equal.
    EXPECT_EQ(*widths.begin(), *widths.rbegin());
}

TEST_F(DrawingTest, PicturesStandUprightAndNineSlicesKeepTheirCorners) {
    Image image(64, 64, kBlue);
    image.fill(0, 0, 24, 24, kRed);
    // At scale 4 the picture covers 72 to 328 on both axes and its red corner is 96 units wide.
    // That corner must appear at the upper left, although y points up.
    page->addChild(Sprite::create(saved(image, "a.jpg")), Point{200, 200})->setScale(4);
    EXPECT_THAT(pixelAt({110, 290}), IsAbout(kRed));
    EXPECT_THAT(pixelAt({110, 110}), IsAbout(kBlue));

    // The sprite covers 400 to 1200 across and 1000 to 1800 upwards. Its corner stays 24 units
    // wide, so 10 units in is red and 50 units in is blue. Plain stretching would make the red 300
    // units wide.
    page->addChild(NineSliceSprite::create(saved(image, "a.png"), {800, 800}), Point{800, 1400});
    EXPECT_THAT(pixelAt({410, 1790}), IsAbout(kRed));
    EXPECT_THAT(pixelAt({450, 1790}), IsAbout(kBlue));
    EXPECT_THAT(pixelAt({1190, 1010}), IsAbout(kBlue));
}

TEST_F(DrawingTest, SmallAssetsAndSolidsShareABatchWithoutBleeding) {
    saved(Image(128, 128, kRed), "red.png");
    saved(Image(128, 128, kBlue), "blue.png");
    files::setAssetPath(game.dataFolder());
    for (int i = 0; i < 30; ++i) {
        const float x = 20 + 40 * static_cast<float>(i);
        page->addChild(Sprite::create(i % 2 ? "red.png" : "blue.png"), Point{x, 100})->scaleToSize({16, 16});
        page->addChild(ColorLayer::createAt(kBlack, {x, 200, 16, 16}));
    }
    EXPECT_EQ(game.drawList().batches().size(), 2u);

    const Image shot = game.screenshot();
    // A texel from a neighbouring picture would produce a mixed colour, so every pixel must match
    // one of the four colours exactly.
    EXPECT_TRUE(std::all_of(shot.row(0), shot.row(shot.height()), [](Color pixel) {
        return pixel == kRed || pixel == kBlue || pixel == kBlack || pixel == kWhite;
    }));
    EXPECT_EQ(pixelAt({60, 100}), kRed);
    EXPECT_EQ(pixelAt({28, 208}), kBlack);
}

TEST_F(DrawingTest, CrossFadeBlendsWholeScenes) {
    page->setColor(kRed);
    auto next = ColorLayer::create(kBlack);
    next->addChild(ColorLayer::create(kBlue));
    sceneStack().pushScene(Scene::create(next), {Transition::Kind::CrossFade, 1});
    // A push takes effect at the next frame, so one is run before half of the second is counted.
    game.frame();
    game.advance(500ms);
    // Each scene is blended as a whole. Fading the nodes one by one would let black dim the red
    // first and give about 64, 0, 128.
    EXPECT_THAT(pixelAt({700, 700}), IsAbout(Color{128, 0, 128}));
}

TEST_F(DrawingTest, MissingAndDamagedPicturesLogOneLineAndShowNothing) {
    ASSERT_TRUE(files::writeFile(game.dataFolder() + "cut.jpg", "\xFF\xD8\xFF\xE0 and then nothing"));
    for (const std::string& path : {game.dataFolder() + "cut.jpg", std::string("none.png"), std::string("none.png")}) {
        EXPECT_EQ(page->addChild(Sprite::create(path))->contentSize(), Size{});
        page->addChild(NineSliceSprite::create("none.png", {100, 100}));
    }
    // The missing picture is asked for by sprites and nine-slices alike, yet there is one line per
    // file name. The single quad left is the page itself.
    EXPECT_EQ(game.complaints().size(), 2u);
    EXPECT_EQ(game.drawList().quads().size(), 1u);
}

TEST_F(DrawingTest, LabelsWrapAlignAndKeepOneLineHeightForEveryScript) {
    auto* label = page->addChild(Label::create("HHH HHH", 100, kBlack), Point{720, 1280});
    const Size oneLine = label->contentSize();
    EXPECT_EQ(measureText("日本語 \xFF", {.fontSize = 100}).height, oneLine.height);

    label->setDimensions(oneLine);
    EXPECT_EQ(label->textSize(), oneLine);
    // Being 20 units too narrow forces a break at the space, and a height of 0 lets the label grow
    // to two lines.
    label->setDimensions({oneLine.width - 20, 0});
    EXPECT_EQ(label->height(), 2 * oneLine.height);

    label->setDimensions({1440, 2560});
    label->setAlignment(TextAlign::Right, VerticalAlign::Bottom);
    // The label was added last, so its quad comes last. Quads are in window pixels, hence the
    // factor 0.375.
    const DrawList::Quad glyphs = game.drawList().quads().back();
    EXPECT_NEAR(glyphs.right, kWindow.width, 4);
    EXPECT_NEAR(glyphs.bottom, 8, 4);
    EXPECT_NEAR(glyphs.right - glyphs.left, oneLine.width * 0.375f, 6);
}

TEST_F(DrawingTest, AnUnchangedSceneGivesAnEqualFrame) {
    auto* label = page->addChild(Label::create("12", 60, kBlack), Point{100, 100});
    const DrawList first = game.drawList();
    game.advance(1s);
    label->setText("12");
    EXPECT_TRUE(game.drawList() == first);
    // The same two digits in another order must be enough to make the frames differ.
    label->setText("21");
    EXPECT_FALSE(game.drawList() == first);
}

}  // namespace
}  // namespace pixtarn
