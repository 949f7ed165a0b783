/*
 * Decides which clue numbers of a line count as done, by cutting the player's marks and the
 * solution into runs of like fills and comparing them. Both public functions go through
 * `checkLine`, which picks the test: the whole line against the solution, painted runs one by one,
 * or run lengths in black-and-white. The result has one flag for each clue number, in clue order.
 */
#include "play/board/ClueCheck.h"

#include <algorithm>

namespace pixtarn {
namespace {

using Runs = std::vector<ScanResultItem>;

Runs runsOf(std::span<const Mark> marks, bool black) {
    Runs runs;
    for (int i = 0; i < std::ssize(marks); ++i) {
        if (!marks[i].isFill()) continue;
        // A like neighbour is itself a fill and so has already opened a run, which means `back()`
        // exists.
        if (i > 0 && marks[i - 1].looksLike(marks[i])) {
            runs.back().last = i;
        } else {
            runs.push_back({black, black ? kBlack : marks[i].color, i, i});
        }
    }
    return runs;
}

std::vector<bool> allNumbers(const ClueLine& line, bool done) {
    std::vector<bool> numbers(line.numbers.size(), done);
    return numbers;
}

/// Works inwards from both ends in turn, until each has met a run that does not fit or the two meet.
std::vector<bool> matchFromBothEnds(const ClueLine& line, const Runs& runs) {
    struct End {
        int run;
        int number;
        int cell;  ///< The outermost cell that is not yet accounted for.
        int step;
        bool active = true;
    };
    const auto lastIndex = [](const auto& list) { return static_cast<int>(list.size()) - 1; };
    End left{0, 0, 0, 1};
    End right{lastIndex(runs), lastIndex(line.numbers), lastIndex(line.marks), -1};
    std::vector<bool> done = allNumbers(line, false);

    // Take the numbers 2 1 3 and the cells X, two fills, three empty, three fills. The left end
    // skips the X and ticks the 2, the right end ticks the 3, and then no run is left, so the 1
    // stays open. Skipping X marks stays within the line because an unmatched run still lies
    // ahead.
    const auto advance = [&](End& end) {
        if (!end.active || left.run > right.run || left.number > right.number) return false;
        const ScanResultItem& run = runs[end.run];
        while (line.marks[end.cell].isCross()) end.cell += end.step;
        end.active = line.marks[end.cell].isFill() && run.length() == line.numbers[end.number];
        if (!end.active) return false;
        done[end.number] = true;
        end.cell += end.step * run.length();
        end.run += end.step;
        end.number += end.step;
        return true;
    };
    for (bool advanced = true; advanced;) {
        advanced = advance(left);
        // The call stands first so that the right end gets its turn even when the left one has
        // just advanced.
        advanced = advance(right) || advanced;
    }
    return done;
}

std::vector<bool> matchPaintedRuns(const ClueLine& line, const Runs& runs, const Runs& solution) {
    std::vector<bool> done;
    for (const ScanResultItem& wanted : solution) {
        done.push_back(std::ranges::any_of(runs, [&](const ScanResultItem& run) { return run.isEqual(wanted); }));
    }
    // A line with a run too many must not look finished.
    return done == allNumbers(line, true) && runs.size() > solution.size() ? allNumbers(line, false) : done;
}

std::vector<bool> checkLine(const ClueLine& line, bool black, bool autoCheck) {
    const Runs runs = runsOf(line.marks, black);
    const Runs solution = runsOf(line.solution, black);
    // The matching below pairs solution runs with clue numbers by position, so their counts must
    // agree. A line without fills has nothing done.
    if (runs.empty() || solution.size() != line.numbers.size()) return allNumbers(line, false);
    if (!autoCheck) return allNumbers(line, std::ranges::equal(runs, solution, &ScanResultItem::isEqual));
    if (!black) return matchPaintedRuns(line, runs, solution);
    // Lengths in the right order are enough here, even if the runs stand in other places than in
    // the solution.
    if (std::ranges::equal(runs, line.numbers, {}, &ScanResultItem::length)) return allNumbers(line, true);
    return matchFromBothEnds(line, runs);
}

}  // namespace

std::vector<bool> checkLineBlack_Brisko(const ClueLine& line, bool autoCheck) {
    return checkLine(line, true, autoCheck);
}

std::vector<bool> checkLineColor(const ClueLine& line, bool autoCheck) {
    return checkLine(line, false, autoCheck);
}

}  // namespace pixtarn
