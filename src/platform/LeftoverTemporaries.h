#pragma once
// A run that was killed outright (SIGKILL, a power cut) leaves its temporary files behind,
// and a steps table's may be hundreds of megabytes. A later run removes those of runs that
// are no longer alive. Only files whose names are such temporaries (TemporaryNames) are ever
// removed, and only regular files of this user whose writer is known to have ended: a run
// that may still live, or whose life cannot be told, keeps its files.
#include <string>

#include "platform/TemporaryNames.h"

namespace kirvo {

// False only when the writer has ended: no such process, one that has ended and waits to be
// reaped, or a later process given the same pid (it started at another time).
bool WriterMayBeAlive(const TemporaryOwner& owner);

// Removes the leftovers in the directory; how many were removed.
int RemoveLeftoverTemporaries(const std::string& directoryPath);

}  // namespace kirvo
