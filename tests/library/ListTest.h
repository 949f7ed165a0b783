#pragma once

#include <gmock/gmock.h>

#include "library/collections/PuzzleFolderListScene.h"
#include "library/collections/PuzzleListScene.h"
#include "library/packs/MorePuzzleListScene.h"
#include "play/screen/PlayScene.h"
#include "support/BoardPlay.h"
#include "support/LibraryFiles.h"
#include "ui/ListView.h"

namespace pixtarn {

using testing::ElementsAre;
using testing::IsEmpty;

/// For the list screens: an empty library, and a blank scene to go back to.
class ListTest : public testing::Test {
protected:
    explicit ListTest(std::string serviceUrl = {}) : driver({.serviceUrl = std::move(serviceUrl)}) {
        driver.prepareServices();
        driver.show(Scene::create());
    }

    /// The row in view that shows this item, or null.
    [[nodiscard]] TableCell* row(int item) const {
        for (TableCell* cell : driver.findAll<TableCell>()) {
            if (cell->itemIndex == item) return cell;
        }
        return nullptr;
    }

    void tapRow(int item) {
        if (!row(item)) throw std::runtime_error("row out of view");
        driver.tap(*row(item));
        driver.advance(0.1s);
    }

    [[nodiscard]] bool isPlaying() const { return driver.find<PlayScene>() != nullptr; }
    [[nodiscard]] const PuzzleItem& playedPuzzle() const { return *shownBoard(driver).puzzle(); }

    /// Solves the shown puzzle and returns from the result screen to the list.
    void winAndGoBack() {
        const int listLevel = static_cast<int>(sceneStack().scenes().size()) - 1;
        solveShownPuzzle(driver);
        driver.advance(5s);
        sceneStack().popToLevel(listLevel);
        driver.settle();
    }

    /// Leaves the shown puzzle with one cell to go, which saves it.
    void leaveUnfinished() {
        solveShownPuzzle(driver, 1);
        driver.pressBack();
    }

    /// The screens above the blank scene, bottom first.
    [[nodiscard]] static std::vector<std::string> stack() {
        std::vector<std::string> names;
        for (const auto& scene : sceneStack().scenes()) {
            for (const auto& child : scene->children()) {
                if (dynamic_cast<PuzzleFolderListScene*>(child.get())) names.emplace_back("folders");
                if (dynamic_cast<MorePuzzleListScene*>(child.get())) names.emplace_back("packs");
                if (dynamic_cast<PuzzleListScene*>(child.get())) names.emplace_back("collection");
                if (dynamic_cast<PlayScene*>(child.get())) names.emplace_back("play");
            }
        }
        return names;
    }

    Driver driver;
};

}  // namespace pixtarn
