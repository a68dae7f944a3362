#pragma once
#include <filesystem>

namespace qlb {

// This run's own folder in the system's temporary folder (the one TMPDIR
// names at the time), for the files the program makes for itself while it
// runs, such as the pictures the park shows. Made at first need, named
// "qlb-run-" and a random part, readable by this user alone, and removed
// with everything in it when the program ends. As long as the program
// runs it holds a lock on the folder's "lock" file: the lock, not a
// process number that the system may give another program later, tells
// another run that the folder is in use. A failure throws RuntimeError 75.
std::filesystem::path runFolder();

// Removes from the system's temporary folder this user's run folders whose
// lock no program holds: those of runs that ended without removing their
// own (killed, crashed, a power cut). A running program's folder, however
// old, is never touched. Nothing here fails: what cannot be removed stays.
void removeFoldersOfEndedRuns();

}  // namespace qlb
