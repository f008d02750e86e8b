/*
 * Passes the command line and the game's definition to the engine's runner, whose result becomes
 * the exit code.
 */
#include "engine/driver/GameRunner.h"
#include "game/GlimboGame.h"

int main(int argc, char** argv) { return engine::RunGame(argc, argv, game::GlimboGame()); }
