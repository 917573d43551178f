/*
 * Passes the command-line arguments, without the program name, to RunContentTool and returns its
 * result.
 */
#include "tools/content/ContentToolCommand.h"

#include <iostream>

int main(int argc, char** argv) {
    return tavik::contenttool::RunContentTool(std::vector<std::string>(argv + 1, argv + argc),
                                              std::cout, std::cerr);
}
