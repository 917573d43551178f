#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tavik::contenttool {

// The command line of tavik-content, without the program name:
//   check [--simulate] DIR      report every fault of the content in DIR
//   generate --levels N OUT     write synthetic valid content of N levels to OUT/Tavik
// Returns the exit status: 0 clean, 1 problems found, 2 input unreadable or usage wrong.
int RunContentTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace tavik::contenttool
