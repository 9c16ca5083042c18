// zelk-cli: calculates, exports and checks Zelk projects without the window.
#include "cli/ZelkCli.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> argumenten(argv + 1, argv + argc);
    const int code = VoerZelkCliUit(argumenten, std::cout, std::cerr);
    std::cout.flush();
    // Output that could not be written (a full disk, a closed pipe) is a failure too.
    if (!std::cout && code == 0) {
        std::cerr << "zelk-cli: kan de uitvoer niet schrijven.\n";
        return 1;
    }
    return code;
}
