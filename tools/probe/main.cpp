/*
 * Hands RunProbe the arguments after the program's name and returns its result.
 */
#include "probe/command.h"

int main(int argc, char** argv) {
    return probe::RunProbe({argv + 1, argv + argc});
}
