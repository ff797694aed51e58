// The program as it is installed, composed the same way, with the self-play hook besides: the
// test that kills the game mid-play drives it through TORVEL_SELF_PLAY.
#include "game/app.h"
#include "game/selfplay.h"

int main(int argc, char** argv) { return torvel::runProgram(argc, argv, torvel::selfPlay); }
