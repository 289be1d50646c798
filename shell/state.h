#pragma once
// Values that windows of several parts of the program read and write.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace shell {

// The number of the question on screen: empty at program start, then a whole number.
// Empty counts as 0 in arithmetic and comparisons.
class QuestionNo {
public:
    bool isEmpty() const { return !v_.has_value(); }
    int value() const { return v_.value_or(0); }
    operator int() const { return value(); }
    QuestionNo& operator=(int v) {
        v_ = v;
        return *this;
    }
    QuestionNo& operator+=(int d) { return *this = value() + d; }
    QuestionNo& operator-=(int d) { return *this = value() - d; }
    void clear() { v_.reset(); }

private:
    std::optional<int> v_;
};

// Entries 0..50; 1..40 are the choice questions of the current paper, 41..43 its operation
// questions.
using ExamTable = std::array<QString, 51>;

struct SharedState {
    QuestionNo CurrentQuestionNo;
    ExamTable ExamStem, ExamOptionA, ExamOptionB, ExamOptionC, ExamOptionD, ExamAnswerKey, ExamAnalysis;
    QString CurrentChoice;
    std::optional<int> AnsweredCount;
    std::int16_t UnansweredCount = 0;
};

// The one shared state of the run.
SharedState& Module1();
// Back to the values of program start (tests).
void resetSharedState();

} // namespace shell
