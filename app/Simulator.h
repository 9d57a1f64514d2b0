#pragma once
// `swerveshot sim`: plays the game headless and deterministically, for tests and level designers.
// A fixed 1/60 s frame, a seeded random source and frame-stamped input (a script, plus the taps
// and development-key presses the options ask for) make every run with the same options the same
// run. At the end it prints one JSON object: the outcome, frames, simulated seconds, the core
// record, the money and the game state.
namespace app {

// `argv[0]` is "sim". Returns the process exit code.
int RunSimulator(int argc, char** argv);

}  // namespace app
