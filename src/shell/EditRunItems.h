#pragma once
// The items of the Edit/Run menu, numbered as the menu draws them from the top; the number
// also picks an item's help topic (item + 2).
namespace kirvo {

enum EditRunItem : int {
  kAlphabet = 1,
  kMakeup,
  kOrder,
  kInteractive,
  kPairBatch,
  kSingletonBatch,
  kRuleTrace,
  kPairInput,
  kGoodPairs,
  kBadPairs,
  kSingletonInput,
  kSingletonOutput,
};
inline constexpr int kEditRunItemCount = kSingletonOutput;

}  // namespace kirvo
