#pragma once
// The five files a model may have, in the order used everywhere (scan, flag columns, delete).
#include <array>
#include <string>
#include <string_view>

#include "model/Model.h"

namespace kirvo {

struct ModelFileKind {
  std::string_view extension;  // without the dot
  char letter;                 // the flag column of the Choose Model menu
  bool ModelEntry::*flag;
};

inline constexpr std::array<ModelFileKind, 5> kModelFileKinds = {{
    {"ALF", 'A', &ModelEntry::hasAlphabet},
    {"MAK", 'M', &ModelEntry::hasMakeup},
    {"ORD", 'O', &ModelEntry::hasOrder},
    {"PAR", 'P', &ModelEntry::hasPairs},
    {"SNG", 'S', &ModelEntry::hasSingletons},
}};

inline std::string ModelFileName(std::string_view model, const ModelFileKind& kind) {
  return std::string(model) + "." + std::string(kind.extension);
}

}  // namespace kirvo
