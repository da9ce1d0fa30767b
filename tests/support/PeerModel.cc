/*
 * Finds the benchmark model's files, copies them into a test world and loads them there, and cuts
 * word lists into pairs.
 */
#include "support/PeerModel.h"

#include <cstdlib>
#include <filesystem>

#include "model/LoadModel.h"

namespace kirvo::testing {

std::string PeerDirectory() {
  const char* dir = std::getenv("KIRVO_PEER_DIR");
  if (dir != nullptr) return dir;
  return std::string(KIRVO_SOURCE_DIR) + "/../shared/bench";
}

std::string LoadPeerModel(TestWorld& t) {
  const std::filesystem::path from = PeerDirectory();
  std::error_code ec;
  for (const char* name : {"PEER.ALF", "PEER.MAK", "PEER.ORD", "PEER.PAR"}) {
    // A target that already exists counts as a failed copy too. The catalogue stays untouched
    // until all four files are copied.
    if (!std::filesystem::copy_file(from / name, std::filesystem::path(t.dir.Path()) / name, ec))
      return "cannot copy " + (from / name).string();
  }
  t.catalogue.ModelName = "PEER";
  t.catalogue.CurrentModel = 2;
  ModelEntry& entry = t.catalogue.Current();
  entry.name = "PEER";
  entry.hasAlphabet = entry.hasMakeup = entry.hasOrder = entry.hasPairs = true;
  LoadModel(t.world, t.notices);
  return {};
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
  // An odd last word is dropped: five words give two pairs, which keeps both vectors the same
  // length.
  for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
    pairs.etymons.push_back(words[i]);
    pairs.reflexes.push_back(words[i + 1]);
  }
  return pairs;
}

}  // namespace kirvo::testing
