#include "solver/SolveUtil.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/io/MainThread.h"

namespace pixtarn::solver {
namespace {

using ClockTicks = std::chrono::duration<std::clock_t, std::ratio<1, CLOCKS_PER_SEC>>;

constexpr std::chrono::seconds kShortestAnswerTime{1};

/// The work of either request, drawn out to the shortest answer time.
std::string work() {
    const std::clock_t start = std::clock();
    std::string answer;
    std::this_thread::sleep_for(kShortestAnswerTime - ClockTicks(std::clock() - start));
    return answer;
}

}  // namespace

std::shared_ptr<SolveUtil> SolveUtil::createSolver() {
    return std::make_shared<SolveUtil>(FactoryOnly{});
}

bool SolveUtil::init() {
    inputText_.clear();
    resultText_.clear();
    return true;
}

void SolveUtil::startSolve(std::string text, Value context) {
    if (text.size() != kBoardTextLength) return;
    context_ = std::move(context);
    inputText_ = std::move(text);
    std::thread(sloverThreadWithParam, shared_from_this()).detach();
}

void SolveUtil::startGenerate(int level, Value context) {
    context_ = std::move(context);
    level_ = level;
    std::thread(generatorThreadWithParam, shared_from_this()).detach();
}

// A worker may outlive the application. So it touches nothing but the main thread's queue, which is never destroyed,
// and passes its hold on the service along with the answer.

void SolveUtil::sloverThreadWithParam(std::shared_ptr<SolveUtil> service) {
    MainThread::post([service = std::move(service), result = work()] { service->finishSolve(result); });
}

void SolveUtil::generatorThreadWithParam(std::shared_ptr<SolveUtil> service) {
    MainThread::post([service = std::move(service), generated = work()] { service->finishGenerate(generated); });
}

// The delegate gets a copy of the context, since it may start the next request while it still reads this one's.

void SolveUtil::finishSolve(std::string result) {
    resultText_ = std::move(result);
    if (delegate_) delegate_->didSolveFinished(inputText_ + resultText_, Value(context_));
}

void SolveUtil::finishGenerate(std::string generated) {
    generatedText_ = std::move(generated);
    if (delegate_) delegate_->didGenerateFinished(generatedText_, Value(context_));
}

}  // namespace pixtarn::solver
