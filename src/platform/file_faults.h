// The file layer's failures on demand (private to src/platform): the headless controls arm them,
// the file layer takes them, so a test can watch a save that cannot be written.
#pragma once

namespace plat::detail {

enum class FileFaultKind { Write = 0, Commit = 1, Rename = 2 };

// After `successes` more calls of the kind succeed, the next one fails (and with `lasting` every
// one after it too, as on a full disk); -1 never.
void file_fault_arm(FileFaultKind kind, int successes, bool lasting = false);
// True when this call of the kind is the one that must fail (counts the call otherwise).
bool file_fault_take(FileFaultKind kind);
void file_faults_clear();

}  // namespace plat::detail
