#pragma once

namespace engine {

class Runtime;

/// Runs frames in step with the wall clock until something asks to quit, and returns the exit code. When drawing is
/// too slow for every frame, several are run for each picture.
int RunWindowLoop(Runtime& runtime);

}  // namespace engine
