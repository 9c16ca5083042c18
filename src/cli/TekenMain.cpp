// zelk-cli-tekenen: zelk-cli with the commands that draw (report, grafiek), which need Qt.
// zelk-cli hands those commands to it; run directly, it takes every command of zelk-cli.
#include "cli/TekenOpdrachten.h"
#include "cli/ZelkCli.h"

int main(int argc, char** argv) {
    return ZelkCliMain(argc, argv, &VoerTekenOpdrachtUit);
}
