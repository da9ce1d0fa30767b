#include "platform/TemporaryFiles.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kirvo {

namespace {

enum SlotState : int { kFree = 0, kClaimed = 1, kListed = 2 };

static_assert(std::atomic<int>::is_always_lock_free, "signal handlers need lock-free flags");

// Reached from signal handlers and exit hooks, so global by necessity; trivially destroyed,
// so still intact while std::exit runs the hooks.
struct Slot {
  std::atomic<int> state{kFree};
  char path[TemporaryFiles::kLongestPath];
};
Slot gSlots[TemporaryFiles::kCapacity];

void RemoveAtExit() {
  TemporaryFiles::RemoveAllNow();
}

int ClaimSlot() {
  for (int i = 0; i < TemporaryFiles::kCapacity; ++i) {
    int expected = kFree;
    if (gSlots[i].state.compare_exchange_strong(expected, kClaimed)) return i;
  }
  return -1;
}

}  // namespace

std::optional<TemporaryFiles::Created> TemporaryFiles::Create(std::string_view pathTemplate,
                                                              int& err) {
  static const bool hooked = std::atexit(RemoveAtExit) == 0;
  (void)hooked;
  if (pathTemplate.size() >= static_cast<std::size_t>(kLongestPath)) {
    err = ENAMETOOLONG;
    return std::nullopt;
  }
  const int slot = ClaimSlot();
  if (slot < 0) {
    err = EMFILE;
    return std::nullopt;
  }
  Slot& s = gSlots[slot];
  std::memcpy(s.path, pathTemplate.data(), pathTemplate.size());
  s.path[pathTemplate.size()] = '\0';
  // Listed while still a template: a handler that runs before mkstemp has made the file
  // unlinks a name nobody has.
  s.state.store(kListed);
  const int fd = mkstemp(s.path);
  if (fd < 0) {
    err = errno;
    Forget(slot);
    return std::nullopt;
  }
  return Created{fd, slot, s.path};
}

void TemporaryFiles::Forget(int slot) {
  if (slot >= 0 && slot < kCapacity) gSlots[slot].state.store(kFree);
}

void TemporaryFiles::RemoveAllNow() {
  for (Slot& slot : gSlots) {
    int expected = kListed;
    // A file renamed into place a moment ago is no longer at its temporary path: the unlink
    // then finds nothing.
    if (slot.state.compare_exchange_strong(expected, kClaimed)) {
      unlink(slot.path);
      slot.state.store(kFree);
    }
  }
}

int TemporaryFiles::Count() {
  int n = 0;
  for (const Slot& slot : gSlots) n += slot.state.load() == kListed ? 1 : 0;
  return n;
}

}  // namespace kirvo
