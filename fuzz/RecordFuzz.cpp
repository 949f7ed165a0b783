// Reads the input as a daily puzzle, and draws the board of whatever is accepted.

#include "Fuzzing.h"
#include "play/board/BoardLayer.h"

namespace pixtarn {

void fuzz(Driver& game, std::string_view input) {
    const auto puzzle = PuzzleItem::parseDailyPuzzle(input);
    if (!puzzle) return;
    auto* board = sceneStack().runningScene()->addChild(BoardLayer::createBoardShow(1440, 1600));
    require(board->updateBoardWithPuzzle(puzzle, true, std::vector<std::string>(puzzle->rows * puzzle->cols, "0")));
    require(board->checkError() == 0);
    (void)game.drawList();
    board->removeFromParent();
    game.frame();
    require(game.complaints().empty());
}

}  // namespace pixtarn
