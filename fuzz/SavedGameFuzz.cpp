// Reads the input as a property list, and continues it as a saved game.

#include "Fuzzing.h"
#include "library/collections/PuzzleListScene.h"
#include "platform/io/Files.h"
#include "platform/io/PropertyList.h"
#include "play/screen/PlayScene.h"
#include "play/screen/UnfinishedGameFile.h"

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
    // Without a touch: a win would write its thumbnail wherever the input says.
    game.show(scene);
    (void)game.drawList();
    game.pressBack();
    require(sceneStack().scenes().size() == 1);
}

}  // namespace pixtarn
