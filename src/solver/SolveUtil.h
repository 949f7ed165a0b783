#pragma once

#include <memory>
#include <string>

#include "platform/io/Value.h"

namespace pixtarn::solver {

/// Receives the answers of a `SolveUtil`, on the main thread.
class SolveUtilDelegate {
public:
    /// `text` is the request's text followed by the result.
    virtual void didSolveFinished(const std::string& text, const Value& context) = 0;
    virtual void didGenerateFinished(const std::string& text, const Value& context) = 0;

protected:
    ~SolveUtilDelegate() = default;
};

/// Takes a request to solve or to generate a board to a worker thread and answers about a second later. It does no
/// real solving or generating: every result is the empty text.
///
/// Main thread only, one request at a time. The service keeps itself alive until it has answered, so a delegate that
/// goes away earlier must take itself off.
class SolveUtil : public std::enable_shared_from_this<SolveUtil> {
    struct FactoryOnly {
        explicit FactoryOnly() = default;
    };

public:
    static constexpr std::size_t kBoardTextLength = 81;

    [[nodiscard]] static std::shared_ptr<SolveUtil> createSolver();
    explicit SolveUtil(FactoryOnly) {}

    /// Empties the input and result texts.
    bool init();

    void setSolveDelegate(SolveUtilDelegate* delegate) { delegate_ = delegate; }

    /// Ignored unless the text has `kBoardTextLength` characters.
    void startSolve(std::string text, Value context = {});
    void startGenerate(int level, Value context = {});

    /// The level of the last request to generate.
    [[nodiscard]] int level() const { return level_; }

private:
    static void sloverThreadWithParam(std::shared_ptr<SolveUtil> service);
    static void generatorThreadWithParam(std::shared_ptr<SolveUtil> service);

    void finishSolve(std::string result);
    void finishGenerate(std::string generated);

    SolveUtilDelegate* delegate_ = nullptr;
    std::string inputText_;
    std::string resultText_;
    std::string generatedText_;
    Value context_;
    int level_ = 1;
};

}  // namespace pixtarn::solver
