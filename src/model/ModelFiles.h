#pragma once
// The five files a model may have, in the order used everywhere (scan, flag columns, delete),
// and the one place that names them: NAME.ALF, NAME.MAK, NAME.ORD, NAME.PAR, NAME.SNG in
// upper case. The directory matches names without regard to case, so a file on disk spelt in
// lower case is still found; the upper-case name is the one shown and created.
#include <array>
#include <string>
#include <string_view>

#include "model/Model.h"
#include "platform/LetterCase.h"

namespace kirvo {

enum class ModelFile { kAlphabet, kMakeup, kOrder, kPairs, kSingletons };

struct ModelFileKind {
  ModelFile file;
  std::string_view extension;  // without the dot
  char letter;                 // the flag column of the Choose Model menu
  bool ModelEntry::*flag;
};

inline constexpr std::array<ModelFileKind, 5> kModelFileKinds = {{
    {ModelFile::kAlphabet, "ALF", 'A', &ModelEntry::hasAlphabet},
    {ModelFile::kMakeup, "MAK", 'M', &ModelEntry::hasMakeup},
    {ModelFile::kOrder, "ORD", 'O', &ModelEntry::hasOrder},
    {ModelFile::kPairs, "PAR", 'P', &ModelEntry::hasPairs},
    {ModelFile::kSingletons, "SNG", 'S', &ModelEntry::hasSingletons},
}};

inline std::string ModelFileName(std::string_view model, ModelFile file) {
  std::string name(model);
  name += '.';
  name += kModelFileKinds[static_cast<std::size_t>(file)].extension;
  UpperCaseString(name);
  return name;
}

// The file of the model being worked on.
inline std::string ModelFileName(const ModelCatalogue& catalogue, ModelFile file) {
  return ModelFileName(catalogue.ModelName.view(), file);
}

}  // namespace kirvo
