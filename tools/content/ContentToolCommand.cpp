/*
 * Turns a command line into a content check or a generation run, and the outcome into text and an
 * exit status. RunContentTool picks the command from the first argument and hands over the whole
 * list, so both handlers read their own arguments from index 1. Findings and confirmations go to
 * the output stream; usage and input errors go to the error stream and end with status 2.
 */
#include "tools/content/ContentToolCommand.h"

#include "tools/content/ContentChecker.h"
#include "tools/content/ContentGenerator.h"

#include <charconv>

namespace tavik::contenttool {

namespace {

constexpr int USAGE_ERROR = 2;

int Usage(std::ostream& err) {
    err << "usage: tavik-content check [--simulate] DIR\n"
           "       tavik-content generate --levels N OUT\n";
    return USAGE_ERROR;
}

int Check(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    CheckOptions options;
    std::vector<std::string> folders;
    // Starts behind the command word, and accepts --simulate before or after the folder.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--simulate") {
            options.simulate = true;
        } else if (arguments[i].starts_with("--")) {
            return Usage(err);
        } else {
            folders.push_back(arguments[i]);
        }
    }
    if (folders.size() != 1) {
        return Usage(err);
    }
    const CheckReport report = CheckContentFolder(folders[0], options);
    if (report.status == CheckStatus::Unreadable) {
        err << "tavik-content: " << report.readError << '\n';
        return static_cast<int>(report.status);
    }
    for (const Problem& problem : report.problems) {
        out << FormatProblem(problem) << '\n';
    }
    for (const std::string& line : report.summary) {
        out << line << '\n';
    }
    if (report.problems.empty()) {
        out << "no problem found\n";
    } else {
        out << report.problems.size() << (report.problems.size() == 1 ? " problem" : " problems")
            << " found\n";
    }
    // The enumerator's number is the exit status, so renumbering CheckStatus would change what
    // calling scripts see.
    return static_cast<int>(report.status);
}

int Generate(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.size() != 4 || arguments[1] != "--levels") {
        return Usage(err);
    }
    const std::string& count = arguments[2];
    int levels = 0;
    const auto [end, status] = std::from_chars(count.data(), count.data() + count.size(), levels);
    // from_chars stops at the first character it cannot use: "12x" gives 12 with end at the x and
    // fails the end test. An empty text or a number too large for int fails the status test
    // instead.
    if (status != std::errc() || end != count.data() + count.size() || levels < 1) {
        err << "tavik-content: --levels takes a whole number of levels, at least 1\n";
        return USAGE_ERROR;
    }
    std::string error;
    if (!WriteContent(GenerateContent(levels), arguments[3], error)) {
        err << "tavik-content: " << error << '\n';
        return USAGE_ERROR;
    }
    out << "wrote " << levels << (levels == 1 ? " level" : " levels") << " to " << arguments[3]
        << "/Tavik\n";
    return 0;
}

} // namespace

int RunContentTool(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    if (arguments.empty()) {
        return Usage(err);
    }
    if (arguments[0] == "check") {
        return Check(arguments, out, err);
    }
    if (arguments[0] == "generate") {
        return Generate(arguments, out, err);
    }
    return Usage(err);
}

} // namespace tavik::contenttool
