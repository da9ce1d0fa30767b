#pragma once
// The shared realistic benchmark model PEER (20,000 pairs, all right under its rules): where
// its files are, and its pairs split into etymons and reflexes.
#include <string>
#include <string_view>
#include <vector>

#include "support/TestWorld.h"

namespace kirvo::testing {

// KIRVO_PEER_DIR when set, else the shared folder beside the source tree. Tests and
// benchmarks that need the files skip when they are not there.
std::string PeerDirectory();

struct WordPairs {
  std::vector<std::string> etymons;
  std::vector<std::string> reflexes;
};

// Copies PEER's files into the world's directory and loads PEER as the chosen model. Empty
// on success, else what was missing.
std::string LoadPeerModel(TestWorld& t);

// Words separated by blanks and line ends, taken two by two.
WordPairs SplitPairs(std::string_view text);

}  // namespace kirvo::testing
