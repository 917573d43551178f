/*
 * Stores faults in the order they are added and formats each as one line, leaving out the record
 * part when the fault names no record.
 */
#include "tools/content/Problem.h"

#include <utility>

namespace tavik::contenttool {

std::string FormatProblem(const Problem& problem) {
    if (problem.record.empty()) {
        return problem.file + ": " + problem.reason;
    }
    return problem.file + ": " + problem.record + ": " + problem.reason;
}

void ProblemLog::Add(std::string file, std::string record, std::string reason) {
    problems.push_back(Problem{std::move(file), std::move(record), std::move(reason)});
}

} // namespace tavik::contenttool
