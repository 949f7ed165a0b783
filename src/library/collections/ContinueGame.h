#pragma once

#include <functional>

#include "platform/scene/Layer.h"
#include "play/puzzle/PuzzleItem.h"

namespace pixtarn {

/// Opens the saved game of a kind, on top of the screens that led to it: the folders, the pack list if the puzzle is
/// from a pack, and its collection. A caller that is not the folder screen itself passes that screen's factory.
///
/// Nothing is pushed when no saved game names its collection; a game that cannot be restored ends on its collection.
/// Call it under the screen's guard, as in `navigate([] { continueSavedGame(PuzzleTypeBlack); })`.
void continueSavedGame(PuzzleType kind, const std::function<Ref<Scene>()>& createFolderScene = {});

}  // namespace pixtarn
