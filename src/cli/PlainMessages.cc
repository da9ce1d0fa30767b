/*
 * Turns what the loading of a model and the engine report into single lines on a stream. The calls
 * that mark progress print nothing: they only move the stage and the rule name, from which a later
 * message takes its prefix, so they must come before the messages they concern. Report counts each
 * message as an error or a warning, and the callers judge the load by these counts.
 */
#include "cli/PlainMessages.h"

#include "model/ModelFiles.h"
#include "platform/Cp437.h"

namespace kirvo {

namespace {

// The box texts are written to fit a frame: one line here, single blanks between its parts,
// without the request for a key that nothing here waits for.
std::string Joined(std::initializer_list<std::string_view> text) {
  std::string line;
  for (std::string_view part : text) {
    if (part.find("Press any key") != std::string_view::npos) continue;
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    // A part of blanks alone would otherwise add a second separator: " A ", "  ", "B" gives "A B".
    if (part.empty()) continue;
    if (!line.empty()) line += ' ';
    line += part;
  }
  return line;
}

}  // namespace

void PlainLines::Line(std::string_view utf8) {
  std::fprintf(stream_, "%s: %.*s\n", file_.c_str(), static_cast<int>(utf8.size()), utf8.data());
}

void PlainNotices::BeginRules() {
  stage_ = Stage::kMakeup;
}

void PlainNotices::RuleRead(std::string_view name, std::string_view) {
  rule_ = name;
}

void PlainNotices::EndRules() {
  rule_.clear();
}

void PlainNotices::Progress(std::string_view line) {
  if (line.starts_with("Loading Order")) stage_ = Stage::kOrder;
}

void PlainNotices::Warning(WarningBoxShape, std::initializer_list<std::string_view> text) {
  // A check that stops the loading of the makeup says so by the flag it raises first.
  const bool fatal = world_.model.MakeupLoadAborted && !abortSeen_;
  // One abort counts as one error: while the flag stays raised, later warnings count as warnings.
  if (fatal) abortSeen_ = true;
  Report(fatal, text);
}

void PlainNotices::Lines(std::initializer_list<std::string_view> lines) {
  Report(false, lines);
}

void PlainNotices::Notice(std::initializer_list<std::string_view> lines) {
  Report(false, lines);
}

void PlainNotices::Utf8Notice(std::initializer_list<std::string_view> lines) {
  Report(false, lines, Encoding::kUtf8);
}

void PlainNotices::FileTrouble(const FileError& error, std::string_view consequence) {
  // Counted here because the line names the error's own file, not the stage's, and so bypasses
  // Report.
  ++errors_;
  std::fprintf(stream_, "%s: error: %s. %s\n", Cp437ToUtf8(error.file).c_str(),
               error.reason.c_str(), Cp437ToUtf8(consequence).c_str());
}

void PlainNotices::Report(bool error, std::initializer_list<std::string_view> text,
                          Encoding encoding) {
  ++(error ? errors_ : warnings_);
  static constexpr ModelFile kFiles[] = {ModelFile::kAlphabet, ModelFile::kMakeup,
                                         ModelFile::kOrder};
  // The stage is the index, so kFiles must keep the order of Stage.
  std::string line = ModelFileName(world_.catalogue, kFiles[static_cast<int>(stage_)]);
  if (stage_ == Stage::kMakeup && !rule_.empty()) line += ": rule \"" + rule_ + "\"";
  line += error ? ": error: " : ": warning: ";
  // Converted before the text is added, since a UTF-8 text must not be converted again.
  line = Cp437ToUtf8(line);
  line += encoding == Encoding::kUtf8 ? Joined(text) : Cp437ToUtf8(Joined(text));
  std::fprintf(stream_, "%s\n", line.c_str());
}

}  // namespace kirvo
