#pragma once
// `swerveshot levels`: tools for level designers.
//   levels check [--assets DIR] [FILE...]   checks level files (by default every level the level
//                                           manager lists); one line per problem, exit 1 if any
//   levels draw LEVEL --out FILE.png        a top-down picture of a level, to scale
namespace app {

// `argv[0]` is "levels". Returns the process exit code: 0 when sound, 1 when a level has
// problems (or cannot be drawn), 2 for a bad command line.
int RunLevelTools(int argc, char** argv);

}  // namespace app
