/*
 * Runs the standard start-up steps; only argv[0] reaches the runtime.
 */
#include "app/Startup.h"

int main(int, char** argv) { return Startup::Run(argv[0], Startup::Steps()); }
