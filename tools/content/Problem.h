#pragma once

#include <string>
#include <vector>

namespace tavik::contenttool {

// One fault found in the content: the file it sits in, the record that holds it (empty when the
// fault concerns the file as a whole) and why the game cannot rely on it.
struct Problem {
    std::string file;
    std::string record;
    std::string reason;
};

// "file: record: reason", or "file: reason" without a record.
std::string FormatProblem(const Problem& problem);

// The faults found so far, in the order they were found.
class ProblemLog {
public:
    void Add(std::string file, std::string record, std::string reason);
    const std::vector<Problem>& Problems() const { return problems; }
    std::size_t Count() const { return problems.size(); }

private:
    std::vector<Problem> problems{};
};

} // namespace tavik::contenttool
