// Reads the input as a property list, and continues it as a saved game.

#include "Fuzzing.h"
#include "library/collections/PuzzleListScene.h"
#include "platform/io/Files.h"
#include "platform/io/PropertyList.h"
#include "play/screen/PlayScene.h"
#include "play/screen/UnfinishedGameFile.h"
#include "support/BoardPlay.h"

namespace pixtarn {

void fuzz(Driver& game, std::string_view input) {
    const Value list = plist::parse(input);
    if (!list.isMap()) return;
    require(plist::parse(plist::serialize(list)).isMap());

    require(files::writeFile(UnfinishedGameFile::path(UnfinishedGameFile::Slot::Black), input));
    static const auto emptyList = PuzzleListScene::createPuzzleList({}, {}, PuzzleTypeBlack, false);
    const auto saved = UnfinishedGameFile::read(PuzzleTypeBlack);
    const auto scene = PlayScene::createPlayScene(saved.value(), emptyList.get());
    if (!scene) return;
    game.show(scene);
    game.frame();
    tapCell(game, {0, 0});
    game.frame();
    game.settle();
    (void)game.drawList();
    // The move may have brought a dialog or the result.
    for (int presses = 0; presses < 3 && sceneStack().scenes().size() > 1; ++presses) game.pressBack();
    require(sceneStack().scenes().size() == 1);
}

}  // namespace pixtarn
