// zelk-cli: calculates, exports and checks Zelk projects without the window. It links no Qt
// library; report and grafiek are handed to zelk-cli-tekenen, ifc to zelk-cli-ifc.
#include "cli/Overdracht.h"
#include "cli/ZelkCli.h"

int main(int argc, char** argv) {
    return ZelkCliMain(argc, argv, &DraagOver);
}
