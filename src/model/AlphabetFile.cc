/*
 * Moves an alphabet between its record file and the program. Reading fills the table from the
 * bytes; the working copies are then filled from it, and writing builds its records from those
 * copies, so a load has to fill them before anything is saved. An unusable file ends in the
 * default alphabet, while surplus records or overlong lengths only draw a notice. A load clears
 * the count of unsaved edits, as does a successful save to the model's own file.
 */
#include "model/AlphabetFile.h"

#include <algorithm>

#include "model/DefaultAlphabet.h"
#include "model/ModelFiles.h"

namespace kirvo {

namespace {

constexpr std::size_t kNameField = 8;
constexpr std::size_t kValuesField = 70;
// The values' length byte stands at offset 9, after the name's length byte and 8 name bytes; the
// text runs from 10 to 79.
constexpr std::size_t kValuesOffset = 1 + kNameField;
// One record beyond the table is enough to know that the file holds too many.
constexpr std::size_t kBytesWorthReading = kAlphabetRecordSize * (kAlphabetRows + 1);

// Needs a whole record. A length byte of 12 in the name field yields all 8 bytes and sets
// overlong, which is not reset here, so one flag gathers the finding over all records.
std::string_view Field(std::string_view record, std::size_t offset, std::size_t field,
                       bool& overlong) {
  std::size_t length = static_cast<uint8_t>(record[offset]);
  if (length > field) {
    overlong = true;
    length = field;
  }
  return record.substr(offset + 1, length);
}

// Appends field + 1 bytes whatever the text: "abc" in a field of 8 gives the byte 3, the letters
// and five zeros. Longer text is cut.
void PutField(std::string& out, std::string_view text, std::size_t field) {
  text = text.substr(0, std::min(text.size(), field));
  out += static_cast<char>(text.size());
  out += text;
  out.append(field - text.size(), '\0');
}

std::string AlfName(const World& world) {
  return ModelFileName(world.catalogue, ModelFile::kAlphabet);
}

}  // namespace

AlphabetRecordsRead ParseAlphabetRecords(std::string_view bytes, Alphabet& alphabet) {
  AlphabetRecordsRead result;
  for (auto& row : alphabet.table) row.name.Clear();
  // The division drops a partial record at the end: 200 bytes give 2 records, hence featmax 1.
  const std::size_t whole = bytes.size() / kAlphabetRecordSize;
  result.extraRecords = whole > kAlphabetRows;
  const std::size_t taken = std::min<std::size_t>(whole, kAlphabetRows);
  for (std::size_t i = 0; i < taken; ++i) {
    std::string_view record = bytes.substr(i * kAlphabetRecordSize, kAlphabetRecordSize);
    alphabet.table[i].name = Field(record, 0, kNameField, result.overlongLengths);
    alphabet.table[i].values = Field(record, kValuesOffset, kValuesField, result.overlongLengths);
  }
  result.records = static_cast<int>(taken);
  if (taken > 0) alphabet.featmax = result.records - 1;
  return result;
}

std::string AlphabetRecords(const Alphabet& alphabet, std::string_view modelName) {
  // The clamp keeps the loop below within the table; a negative featmax still writes the letter
  // record.
  const int featmax = std::clamp(alphabet.featmax, 0, kMaxFeatures);
  std::string out;
  out.reserve(kAlphabetRecordSize * static_cast<std::size_t>(featmax + 1));
  PutField(out, modelName, kNameField);
  PutField(out, alphabet.LetterString.view(), kValuesField);
  for (int i = 1; i <= featmax; ++i) {
    PutField(out, alphabet.FeatureName(i).view(), kNameField);
    PutField(out, alphabet.FeatureValues[i].view(), kValuesField);
  }
  return out;
}

bool ReadAlphabetFile(World& world, ModelNotices& notices) {
  const std::string name = AlfName(world);
  auto bytes = world.directory.ReadAll(name, kBytesWorthReading);
  if (!bytes) {
    for (auto& row : world.alphabet.table) row.name.Clear();
    notices.FileTrouble(bytes.Error(), "The default alphabet is used instead.");
    return false;
  }
  const std::string shown = world.directory.Resolve(name).value_or(name);
  AlphabetRecordsRead read = ParseAlphabetRecords(*bytes, world.alphabet);
  // A file shorter than 80 bytes ends here too, with the row names already emptied.
  if (read.records == 0) {
    notices.Notice({"Alphabet file \"" + shown + "\" holds no record.",
                    "The default alphabet is used instead.", "(Press any key to continue.)"});
    return false;
  }
  if (read.extraRecords) {
    notices.Notice({"Alphabet file \"" + shown + "\" has more than 24 records.",
                    "Only the letters and the first 23 features are used.",
                    "(Press any key to continue.)"});
  }
  if (read.overlongLengths) {
    notices.Notice({"Alphabet file \"" + shown + "\" gives a name or values",
                    "longer than its field (8 or 70); the whole field is used.",
                    "(Press any key to continue.)"});
  }
  return true;
}

void LoadAlphabet(World& world, ModelNotices& notices) {
  // A model without an alphabet file goes straight to the default, and no notice appears.
  if (!world.catalogue.Current().hasAlphabet || !ReadAlphabetFile(world, notices))
    DefaultAlphabet(world.alphabet, world.catalogue.Current().name.view());
  FillWorkingCopies(world.alphabet);
  world.alphabet.unsaved.Clear();
}

std::optional<FileError> WriteAlphabetFile(World& world) {
  return WriteAlphabetFile(world, world.catalogue.ModelName.view());
}

std::optional<FileError> WriteAlphabetFile(World& world, std::string_view modelName) {
  const std::string file = ModelFileName(modelName, ModelFile::kAlphabet);
  auto error = world.directory.Save(file, AlphabetRecords(world.alphabet, modelName));
  if (error) return error;
  world.session.RescanModels = true;
  // Saved under another name, the edits are in that model's file, not in this one's.
  if (file == AlfName(world)) world.alphabet.unsaved.Clear();
  // Empty here, meaning success; a failed save returned earlier with the edits still counted as
  // unsaved.
  return error;
}

}  // namespace kirvo
