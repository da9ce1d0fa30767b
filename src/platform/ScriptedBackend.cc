#include "platform/ScriptedBackend.h"

namespace kirvo {

ScriptedBackend& ScriptedBackend::Type(std::string_view cp437) {
  for (char c : cp437) Key(static_cast<uint8_t>(c));
  return *this;
}

ScriptedBackend& ScriptedBackend::Key(uint8_t ch) {
  keys_.push_back({PcKey{ch, 0}, nextPolls_});
  nextPolls_ = 0;
  return *this;
}

ScriptedBackend& ScriptedBackend::Extended(uint8_t scanCode) {
  keys_.push_back({PcKey{0, scanCode}, nextPolls_});
  nextPolls_ = 0;
  return *this;
}

ScriptedBackend& ScriptedBackend::AfterPolls(int polls) {
  nextPolls_ = polls;
  return *this;
}

void ScriptedBackend::Present(const Screen& screen, const CursorState& cursor) {
  presented_ = screen;
  cursor_ = cursor;
}

PcKey ScriptedBackend::WaitKey() {
  atKeys_.push_back(presented_);
  if (keys_.empty()) throw ScriptExhausted(presented_.Text());
  PcKey k = keys_.front().key;
  keys_.pop_front();
  return k;
}

std::optional<PcKey> ScriptedBackend::PollKey() {
  if (keys_.empty()) return std::nullopt;
  if (keys_.front().pollsBefore > 0) {
    --keys_.front().pollsBefore;
    return std::nullopt;
  }
  PcKey k = keys_.front().key;
  keys_.pop_front();
  return k;
}

}  // namespace kirvo
