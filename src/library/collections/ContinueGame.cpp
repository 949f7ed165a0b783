/*
 * Rebuilds the stack of screens for a saved game from the bottom up, so that going back from the
 * puzzle passes through the same lists as if the player had walked there.
 */
#include "library/collections/ContinueGame.h"

#include "library/collections/PuzzleListScene.h"
#include "library/packs/MorePuzzleListScene.h"
#include "platform/scene/Runtime.h"
#include "play/screen/PlayScene.h"
#include "play/screen/UnfinishedGameFile.h"

namespace pixtarn {

void continueSavedGame(PuzzleType kind, const std::function<Ref<Scene>()>& createFolderScene) {
    const auto saved = UnfinishedGameFile::read(kind);
    if (!saved || !saved->namesItsCollection()) return;

    if (createFolderScene) sceneStack().pushScene(createFolderScene());
    if (saved->isFromPack()) sceneStack().pushScene(MorePuzzleListScene::createScene(kind));
    const auto list =
        PuzzleListScene::createPuzzleList(saved->collectionTitle(), saved->collectionPath(), kind, saved->isFromPack());
    sceneStack().pushScene(Scene::create(list));
    // The play screen is given a plain pointer to the list, so the list is pushed first and lies
    // beneath it.
    sceneStack().pushScene(PlayScene::createPlayScene(*saved, list.get()));
}

}  // namespace pixtarn
