// zelk-cli-ifc: zelk-cli with the command that reads IFC files (ifc), which needs IFC++.
// zelk-cli and the window hand that command to it; run directly, it takes every command of
// zelk-cli and hands the drawing ones on to zelk-cli-tekenen.
#include "cli/IfcOpdracht.h"
#include "cli/ZelkCli.h"

int main(int argc, char** argv) {
    return ZelkCliMain(argc, argv, &VoerIfcOpdrachtUit);
}
