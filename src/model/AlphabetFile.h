#pragma once
// NAME.ALF: the alphabet as a file of 80-byte records (a name length byte, 8 name bytes, a
// values length byte, 70 value bytes), record 0 the letter row, then one per feature.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/Model.h"
#include "model/ModelNotices.h"
#include "model/World.h"
#include "platform/Directory.h"

namespace kirvo {

inline constexpr std::size_t kAlphabetRecordSize = 80;

// What reading the records found, beyond the table itself.
struct AlphabetRecordsRead {
  int records = 0;               // records taken into the table (at most 24)
  bool extraRecords = false;     // the file holds more than 24 records
  bool overlongLengths = false;  // a length byte above its field (8 or 70)
};

// Fills rows 0, 1, 2 ... from the whole records in bytes and sets featmax to one less than
// their number. Every row's name is emptied first; values of rows not read keep what they
// held. A length byte above its field takes the whole field. With no records featmax is left
// as it was.
AlphabetRecordsRead ParseAlphabetRecords(std::string_view bytes, Alphabet& alphabet);

// The records WriteAlphabetFile writes: record 0 with the model name and the letters, then
// one per feature, from the working copies. Unused bytes of a field are zero.
std::string AlphabetRecords(const Alphabet& alphabet, std::string_view modelName);

// Reads NAME.ALF into the table. A file that cannot be read or holds no record is
// reported in a box and false returned (the caller falls back to the default alphabet); more
// than 24 records, or overlong length bytes, are reported and the usable part is kept.
bool ReadAlphabetFile(World& world, ModelNotices& notices);

// The alphabet of the current catalogue entry: its file when it has one (the default
// alphabet when that file turns out unusable), else the default alphabet; then the working
// copies.
void LoadAlphabet(World& world, ModelNotices& notices);

// Writes the working copies to NAME.ALF through a temporary file; on success the
// catalogue is marked for a rescan, and the alphabet is no longer unsaved. The caller shows
// a failure with ShowFileError.
std::optional<FileError> WriteAlphabetFile(World& world);
// The same under another model's name (that name in the first record too); the alphabet
// stays unsaved unless the name is the model's own.
std::optional<FileError> WriteAlphabetFile(World& world, std::string_view modelName);

}  // namespace kirvo
