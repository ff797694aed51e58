// Torvel: a season-based business game.
#include "game/app.h"

int main(int argc, char** argv) { return torvel::runProgram(argc, argv); }
