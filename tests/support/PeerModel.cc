#include "support/PeerModel.h"

#include <cstdlib>

namespace kirvo::testing {

std::string PeerDirectory() {
  const char* dir = std::getenv("KIRVO_PEER_DIR");
  if (dir != nullptr) return dir;
  return std::string(KIRVO_SOURCE_DIR) + "/../shared/bench";
}

WordPairs SplitPairs(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\r' || c == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  WordPairs pairs;
  for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
    pairs.etymons.push_back(words[i]);
    pairs.reflexes.push_back(words[i + 1]);
  }
  return pairs;
}

}  // namespace kirvo::testing
