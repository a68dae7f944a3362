#pragma once
#include <filesystem>

namespace qlb {

// This run's own folder in the system's temporary folder (the one TMPDIR,
// else TMP, TEMP or TEMPDIR, names at the time, an empty one passed over,
// else /tmp), for the files the program makes for itself while it
// runs, such as the pictures the park shows. Made at first need, named
// "qlb-run-" and a random part, readable by this user alone, and removed
// with everything in it when the program ends. As long as the program
// runs it holds a lock on the folder itself: the lock, not a process
// number that the system may give another program later, nor a file in
// the folder that someone may remove, tells another run that the folder
// is in use. The folder is marked as this program's by a file naming it.
// One removed meanwhile, or put elsewhere, is made again. A failure throws
// RuntimeError 75 naming the temporary folder.
std::filesystem::path runFolder();

// Removes from the system's temporary folder the run folders of runs that
// ended without removing their own (killed, crashed, a power cut): a
// folder of this user's, no link, holding the mark that names that very
// folder, whose lock no program holds. A folder of the user's own, even
// one named like a run folder, is never touched, and nothing is made in
// it; nor is a running program's folder, whatever became of its files.
// Nothing here fails: what cannot be removed stays.
void removeFoldersOfEndedRuns();

}  // namespace qlb
