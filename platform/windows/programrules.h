#pragma once
// The rules that hold for the whole of every program of the suite, set up by its start.

namespace platform {

// Sets up, from now on: a write past the file size limit fails instead of ending the program
// (ignoreFileSizeSignal, base/app.h), and every window keeps in shape on its screen (keepWindowsInShape,
// windows/screenfit.h). Every program calls it as it starts, once its application object exists and
// before its first window or file.
void setUpProgramRules();

}  // namespace platform
