#pragma once
#include <QString>

namespace platform {

// True when an ordinary, non-hidden file is at the path (folders and hidden
// files count as absent, as does a path that cannot be examined).
bool FileExists(const QString& path);
// Deletes the file at the path.
bool DeleteFile(const QString& path);
// The folder of the program file (where the help file is looked for).
QString ProgramFolder();
// Tests give each process a folder of its own; an empty path goes back to the real one.
void SetProgramFolder(const QString& folder);

}  // namespace platform
