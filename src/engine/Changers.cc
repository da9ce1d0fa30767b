#include "engine/Changers.h"

#include "engine/Location.h"
#include "model/TokenCodes.h"

namespace kirvo {

void Changers::CHNGER(const PreparedRule& rule, int focus) {
  const uint32_t end = rule.firstThen + rule.thenCount;
  for (uint32_t i = rule.firstThen; i < end; ++i) {
    const ThenLine& line = rules_.Then(i);
    switch (line.kind) {
      case ThenKind::kConstant:
        concha(line, focus);
        break;
      case ThenKind::kAlpha:
        varcha(line, focus);
        break;
      case ThenKind::kInsert:
        INSCHA(line, focus, rule.rule->name.view());
        break;
      case ThenKind::kDelete:
        delcha(line, focus);
        break;
      case ThenKind::kSwap:
        swapcha(line, focus);
        break;
    }
  }
  if (rule.thenEndsUnknown) messages_.ThenGlosstype(rule.thenUnknownGlosstype);
}

int Changers::Resolve(const PreparedLocation& location, int focus) {
  return findloc(location, word_, focus, SearchDirection::kRightward, messages_);
}

void Changers::concha(const ThenLine& line, int focus) {
  for (uint32_t i = 0; i < line.itemCount; ++i) {
    const ConstantItem& item = rules_.ThenItem(line.firstItem + i);
    if (item.signCode != code::kPlus && item.signCode != code::kMinus)
      messages_.ConchaSign(item.signCode);
    const int p = Resolve(item.location, focus);
    // Outside the word there is no segment to set; a code that names no feature sets nothing.
    if (word_.Inside(p) && item.plane >= 0) word_.SetPlane(p, item.plane, item.plus);
  }
}

void Changers::varcha(const ThenLine& line, int focus) {
  const int a = Resolve(line.locationA, focus);
  const int b = Resolve(line.locationB, focus);
  // A target or a source outside the word leaves the word unchanged.
  if (!word_.Inside(a) || !word_.Inside(b)) return;
  if (line.allA) {
    const int end = kFirstFeaturePlane + rules_.alphabet().featmax();
    for (int plane = kFirstFeaturePlane; plane < end; ++plane)
      word_.SetPlane(a, plane, ((word_.planes[plane] >> b) & 1u) != 0);
    return;
  }
  bool value = line.planeB >= 0 && ((word_.planes[line.planeB] >> b) & 1u) != 0;
  if (line.relation == code::kNotEqual) {
    value = !value;
  } else if (line.relation != code::kEqual) {
    messages_.VarchaRelation();
    return;
  }
  if (line.planeA >= 0) word_.SetPlane(a, line.planeA, value);
}

void Changers::INSCHA(const ThenLine& line, int focus, std::string_view ruleName) {
  if (line.letterIndex == 0) {
    messages_.InsertLetterMissing(ruleName, line.letter);
    return;
  }
  // The length comes before the location, so a replacement on a full word is refused too.
  if (word_.length >= MaxWordLength) {
    messages_.InsertCaution(ruleName, line.letter);
    return;
  }
  const PreparedLocation& where = line.locationA;
  if (where.type != code::kWordPosition && where.type != code::kRelative) {
    messages_.InschaLocationType(where.type);
    return;
  }
  const int length = word_.length;
  const int n = where.value;
  int position;
  if (where.type == code::kWordPosition) {
    // Counted in the lengthened word: -1 puts the letter after the word-final segment. Word
    // position 0 has no meaning for INSERT and inserts nothing.
    position = n >= 1 ? n : (n <= -1 ? length + 2 + n : kNowhere);
  } else if (n == 0) {
    // Relative offset 0 replaces the focus segment's features; its MARK and SEGMENT stay. A
    // focus that earlier lines have left beyond the word has nothing to replace.
    if (word_.Inside(focus)) SetLetter(focus, line.letterIndex);
    return;
  } else {
    position = n >= 1 ? focus + n : focus + n + 1;
  }
  // A new segment can only go between existing ones or right after the last one.
  if (position < 1 || position > length + 1) return;
  const uint32_t bit = SegmentWord::Bit(position);
  const uint32_t below = bit - 1u;
  for (uint32_t& plane : word_.planes) {
    if (position <= length) {
      // The segments from the insertion point move right; the new segment keeps the ALL,
      // SEGMENT and MARK values of the one that moved out of its place.
      plane = (plane & below) | ((plane & ~below) << 1) | (plane & bit);
    } else {
      // After the last segment nothing moves out: the new segment is made as coding makes
      // one, whatever a deleted segment left in the buffer there.
      plane &= ~bit;
    }
  }
  if (position > length) word_.planes[PlaneOf(-1)] |= bit;
  word_.length = length + 1;
  SetLetter(position, line.letterIndex);
}

void Changers::SetLetter(int position, int letterIndex) {
  const uint32_t values = rules_.alphabet().Masks(letterIndex).values;
  const int end = kFirstFeaturePlane + rules_.alphabet().featmax();
  for (int plane = kFirstFeaturePlane; plane < end; ++plane)
    word_.SetPlane(position, plane, ((values >> plane) & 1u) != 0);
}

void Changers::delcha(const ThenLine& line, int focus) {
  const int p = Resolve(line.locationA, focus);
  // Outside the word (which includes every position of an empty word) there is nothing to
  // delete, and the word keeps its length.
  if (!word_.Inside(p)) return;
  // MARK and the features move left; ALL, SEGMENT and the values above featmax stay with
  // their positions.
  const uint32_t below = SegmentWord::Bit(p) - 1u;
  const int end = kFirstFeaturePlane + rules_.alphabet().featmax();
  for (int plane = PlaneOf(0); plane < end; ++plane) {
    uint32_t& m = word_.planes[plane];
    m = (m & below) | ((m >> 1) & ~below);
  }
  --word_.length;
}

void Changers::swapcha(const ThenLine& line, int focus) {
  const int a = Resolve(line.locationA, focus);
  const int b = Resolve(line.locationB, focus);
  // The place after the word is no segment to swap with.
  if (!word_.Inside(a) || !word_.Inside(b)) return;
  for (uint32_t& plane : word_.planes) {
    const uint32_t differ = ((plane >> a) ^ (plane >> b)) & 1u;
    plane ^= (differ << a) | (differ << b);
  }
}

}  // namespace kirvo
