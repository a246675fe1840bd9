#pragma once
// Program-wide facts that the original platform kept for a program: its folder, its file name and
// the title its message boxes carry; and the signal a write past the file size limit sends.

#include <QString>
#include <functional>

class QObject;

namespace platform {

// From now on a write past the file size limit (RLIMIT_FSIZE) fails with EFBIG, which the writers report
// like any other refused write, instead of ending the program (SIGXFSZ) with all its unsaved work and a
// part-written file behind. Every program sets it up as it starts (setUpProgramRules,
// windows/programrules.h).
void ignoreFileSizeSignal();

// The folder the running program lives in ("beside the program"). Tests point it at a folder of their own.
QString programFolder();
void setProgramFolder(const QString& folder);

// The program file's name without folder, e.g. "arvolt32".
QString programFileName();

// The title of the program (VB's App.Title, the class library's Application.Title): the default title of
// message boxes and input boxes.
QString appTitle();
void setAppTitle(const QString& title);

// Path of a file in the program folder.
QString besideProgram(const QString& fileName);

// When the desktop session is about to end, `endSession` puts the program's save questions as Exit
// does and says whether the program may end; a false (the user's Cancel) keeps the session from ending.
// Nothing is asked where the session manager lets no program ask. `context` owns the connection.
void askBeforeSessionEnds(QObject* context, std::function<bool()> endSession);

}  // namespace platform
