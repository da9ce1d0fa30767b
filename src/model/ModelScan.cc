#include "model/ModelScan.h"

#include <string>

#include "model/ModelFiles.h"
#include "model/NameCharacters.h"
#include "platform/LetterCase.h"

namespace kirvo {

namespace {

// The model a file belongs to, or empty when it cannot be one. A model's files are exactly
// NAME.EXT, so a name with a further dot (A.B.ALF) belongs to no model: it is not A's
// alphabet. NAME has 1 to 8 characters, the most a model name holds; a longer one would be
// cut and then name files that do not exist. Its characters are those a name field takes
// (no blank, no control byte, no byte of a UTF-8 name), so that every model listed is one
// the user could have named, and every name shows as it is spelt on disk.
std::string ModelBase(const std::string& fileName, std::string_view extension) {
  auto dot = fileName.find('.');
  if (dot == std::string::npos || fileName.size() - dot - 1 != extension.size()) return {};
  std::string base = fileName.substr(0, dot);
  if (base.empty() || base.size() > static_cast<size_t>(kMaxModelName)) return {};
  for (char c : base)
    if (!IsNameCharacter(static_cast<uint8_t>(c))) return {};
  UpperCaseString(base);
  return base;
}

// Puts the file's flag on its model's entry, inserting the entry in byte order. When the
// table is full, the model that sorts last is left out: the list then holds the first 18
// models in byte order, each with all of its flags, whatever kinds of files they have (a
// model once left out sorts after every entry kept, so it never comes back in a later pass).
void AddModelFile(ModelCatalogue& cat, const std::string& base, bool ModelEntry::*flag) {
  for (int i = kNewModelEntry + 1; i <= kMaxUsedEntries; ++i) {
    ModelEntry& e = cat.Entry(i);
    if (e.name.empty()) {
      e.name = base;
      e.*flag = true;
      return;
    }
    std::string_view name = e.name.view();
    if (name == base) {
      e.*flag = true;
      return;
    }
    if (name > base) {
      for (int j = kMaxUsedEntries; j > i; --j) cat.Entry(j) = cat.Entry(j - 1);
      cat.Entry(i) = ModelEntry{};
      cat.Entry(i).name = base;
      cat.Entry(i).*flag = true;
      return;
    }
  }
}

}  // namespace

int UsedEntries(const ModelCatalogue& catalogue) {
  int n = 0;
  while (n < kCatalogueSize && !catalogue.Entry(n + 1).name.empty()) ++n;
  return n;
}

void ScanModels(World& world) {
  ModelCatalogue& cat = world.catalogue;
  for (int i = 1; i <= kCatalogueSize; ++i) cat.Entry(i) = ModelEntry{};
  cat.Entry(kNewModelEntry).name = std::string_view("(new)");
  for (const ModelFileKind& kind : kModelFileKinds) {
    for (const std::string& file : world.directory.FilesWithExtension(kind.extension)) {
      std::string base = ModelBase(file, kind.extension);
      if (!base.empty()) AddModelFile(cat, base, kind.flag);
    }
  }
  const int used = UsedEntries(cat);
  for (int i = kNewModelEntry + 1; i <= used; ++i) {
    if (cat.Entry(i).name == cat.ModelName.view()) {
      cat.CurrentModel = i;
      return;
    }
  }
  if (!cat.ModelName.empty()) {
    cat.CurrentModel = kNewModelEntry;
  } else if (used > kNewModelEntry) {
    cat.CurrentModel = kNewModelEntry + 1;
  }
}

}  // namespace kirvo
