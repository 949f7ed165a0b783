#pragma once

#include <vector>

#include "library/collections/FolderItem.h"
#include "ui/SceneBase2.h"

namespace pixtarn {

class ListView;
class TableCell;

enum FolderListType : int { FolderListTypeBlack = PuzzleTypeBlack, FolderListTypeColor = PuzzleTypeColor };

/// The difficulty folders of one kind, between the offer to continue its saved game and the entry to its packs.
class PuzzleFolderListScene : public GuardedScene {
public:
    explicit PuzzleFolderListScene(FolderListType kind);
    [[nodiscard]] static Ref<Scene> createScene(FolderListType kind);

private:
    void viewDidLoad();
    void didEnter() override;
    void refreshContinueEntry();
    void rowTouched(const FolderItem& item);

    PuzzleType kind_;
    std::vector<FolderItem> items_;
    ListView* table_ = nullptr;
};

}  // namespace pixtarn
