/*
 * Tests the solving service across threads: a request is answered by a worker, the answer waits in
 * the main thread's queue, and MainThread::drain hands it to the delegate. The fixture's tests
 * start requests and then call expectOneAnswer, which gives up the service and drains the queue.
 * The last test checks a process that exits while a request is under way.
 */
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include <gmock/gmock.h>

#include "platform/io/MainThread.h"
#include "solver/SolveUtil.h"

namespace pixtarn::solver {
namespace {

using namespace std::chrono_literals;

struct Delegate : SolveUtilDelegate {
    MOCK_METHOD(void, didSolveFinished, (const std::string&, const Value&), (override));
    MOCK_METHOD(void, didGenerateFinished, (const std::string&, const Value&), (override));
};

const std::string kBoard(SolveUtil::kBoardTextLength, '7');

/// Waits for a worker's answer to reach the main thread's queue.
bool answerIsQueued() {
    // Gives up after 3000 waits of 10 ms, about 30 seconds, so a lost answer fails the test
    // instead of hanging it.
    for (int tries = 0; tries < 3000 && !MainThread::hasPending(); ++tries) std::this_thread::sleep_for(10ms);
    return MainThread::hasPending();
}

class SolveService : public testing::Test {
protected:
    SolveService() { service->setSolveDelegate(&delegate); }

    /// Lets go of the service, which must then last until its answer is delivered, and no longer.
    void expectOneAnswer() {
        const std::weak_ptr<SolveUtil> watched = std::exchange(service, nullptr);
        ASSERT_TRUE(answerIsQueued());
        EXPECT_FALSE(watched.expired());
        MainThread::drain();
        EXPECT_TRUE(watched.expired());
    }

    // A strict mock fails on calls that were not expected; this is what catches an answer to a
    // board of the wrong length or one delivered after the delegate has left.
    testing::StrictMock<Delegate> delegate;
    std::shared_ptr<SolveUtil> service = SolveUtil::createSolver();
};

TEST_F(SolveService, AnswersOnTheMainThreadAndIgnoresOtherLengths) {
    EXPECT_CALL(delegate, didSolveFinished(kBoard, Value(1))).WillOnce([mainThread = std::this_thread::get_id()] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
    });
    service->startSolve(kBoard, 1);
    service->startSolve(kBoard + "7", 2);
    service->startSolve(kBoard.substr(1), 3);
    expectOneAnswer();
}

TEST_F(SolveService, GeneratesAnEmptyBoard) {
    EXPECT_CALL(delegate, didGenerateFinished("", Value("menu")));
    service->startGenerate(3, "menu");
    EXPECT_EQ(service->level(), 3);
    expectOneAnswer();
}

TEST_F(SolveService, DropsTheAnswerWhenTheDelegateHasLeft) {
    service->startSolve(kBoard);
    service->setSolveDelegate(nullptr);
    expectOneAnswer();
}

TEST(SolveServiceDeathTest, AWorkerMayFinishWhileTheProcessExits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitDuringRequest = [] {
        // Registered before the queue's first use, so it runs after any destructor that the queue might have.
        std::atexit([] { std::_Exit(answerIsQueued() ? 0 : 1); });
        MainThread::drain();
        {
            testing::StrictMock<Delegate> delegate;
            const auto service = SolveUtil::createSolver();
            service->setSolveDelegate(&delegate);
            service->startSolve(kBoard);
        }
        // Exiting runs the handler registered above, which replaces status 2 by 0 once the answer
        // is queued, or by 1 if it does not come.
        std::exit(2);
    };
    EXPECT_EXIT(exitDuringRequest(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pixtarn::solver
