#pragma once
// The shared realistic benchmark model PEER (20,000 pairs, all right under its rules): where
// its files are, and its pairs split into etymons and reflexes.
#include <string>
#include <string_view>
#include <vector>

namespace kirvo::testing {

// KIRVO_PEER_DIR when set, else the shared folder beside the source tree. Tests and
// benchmarks that need the files skip when they are not there.
std::string PeerDirectory();

struct WordPairs {
  std::vector<std::string> etymons;
  std::vector<std::string> reflexes;
};

// Words separated by blanks and line ends, taken two by two.
WordPairs SplitPairs(std::string_view text);

}  // namespace kirvo::testing
