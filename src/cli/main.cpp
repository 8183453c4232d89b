/*
 * Hands the standard streams to RunCli, whose result becomes the exit status.
 */
#include "cli/Cli.h"

#include <iostream>

int main(int argc, char** argv)
{
    // Starts past argv[0], the program name.
    return reversi::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
