#include "engine/ParallelBatch.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/MemoryResultFiles.h"
#include "platform/SpaceBarBackend.h"

namespace kirvo {

namespace {

// A run of consecutive entries of the list, and everything the run makes of them. The
// entries are kept packed, their words' bytes side by side, so that a worker reads them in
// few cache lines.
struct Chunk {
  struct Entry {
    uint64_t number;
    uint64_t etymonLength, reflexLength;
    std::size_t at;  // of the etymon's kept bytes in the text, the reflex's after them
    uint16_t etymonKept, reflexKept;
    bool etymonForeign, reflexForeign;
    char32_t etymonUnmapped, reflexUnmapped;  // of a UTF-8 list
    uint64_t line;
    // Of a pair to derive: its verdict in the run before, which says whether the derived
    // form must be kept.
    EarlierVerdict before;
  };

  void Add(const ListEntry& entry, EarlierVerdict before) {
    const std::string_view etymon = entry.etymon.text.view(), reflex = entry.reflex.text.view();
    entries.push_back({entry.number, entry.etymon.length, entry.reflex.length, text.size(),
                       static_cast<uint16_t>(etymon.size()), static_cast<uint16_t>(reflex.size()),
                       entry.etymon.foreign, entry.reflex.foreign, entry.etymon.unmapped,
                       entry.reflex.unmapped, entry.line, before});
    text += etymon;
    text += reflex;
  }
  std::string_view Etymon(const Entry& e) const {
    return std::string_view(text).substr(e.at, e.etymonKept);
  }
  std::string_view Reflex(const Entry& e) const {
    return std::string_view(text).substr(e.at + e.etymonKept, e.reflexKept);
  }
  void Unpack(const Entry& e, ListEntry& entry) const {
    entry.number = e.number;
    entry.etymon.text = Etymon(e);
    entry.etymon.length = e.etymonLength;
    entry.etymon.foreign = e.etymonForeign;
    entry.reflex.text = Reflex(e);
    entry.reflex.length = e.reflexLength;
    entry.reflex.foreign = e.reflexForeign;
    entry.etymon.unmapped = e.etymonUnmapped;
    entry.reflex.unmapped = e.reflexUnmapped;
    entry.line = e.line;
  }

  std::vector<Entry> entries;
  std::string text;

  struct Judged {
    std::size_t at;
    bool okay;
    std::string derived;  // of a pair right before and wrong now
  };
  ResultTexts texts;
  std::string side;
  std::vector<std::string> cautions;
  std::vector<Judged> pairs;
  uint64_t derived = 0;
  bool done = false;

  void Clear() {
    entries.clear();
    text.clear();
    texts.Clear();
    side.clear();
    cautions.clear();
    pairs.clear();
    derived = 0;
    done = false;
  }
};

class CautionBuffer : public MessageLines {
 public:
  void Line(std::string_view text) override { lines->emplace_back(text); }
  std::vector<std::string>* lines = nullptr;
};

// One thread's world: the shared alphabet and model are only read.
class Worker {
 public:
  Worker(World& world, const ParallelBatch& how)
      : session_(world.session),
        world_{console_, world.directory, session_, world.catalogue, world.alphabet, world.model},
        derivation_(world_),
        listUtf8_(how.listIsUtf8),
        map_(how.map) {
    world_.messageLines = &cautions_;
    derivation_.FlagAffectedIn(&affected_);
    if (how.watcher) watcher_ = how.watcher(derivation_, side_);
  }

  void Run(Chunk& chunk) {
    cautions_.lines = &chunk.cautions;
    ResultTextsDirectory directory(chunk.texts);
    ResultFiles files;
    const bool pairs = session_.pairMode;
    // Creating a file in memory cannot fail.
    (void)files.Create(directory, pairs ? RunKind::kPairBatch : RunKind::kSingletonBatch);
    files.SetUtf8(listUtf8_, map_);
    derivation_.SetSink(&files);
    for (std::size_t i = 0; i < chunk.entries.size(); ++i) Entry(chunk, i, files);
    derivation_.SetSink(nullptr);
    (void)files.Commit();
    std::swap(side_, chunk.side);
    side_.clear();
  }

  const std::vector<bool>& Affected() const { return affected_; }

 private:
  void Entry(Chunk& chunk, std::size_t i, ResultFiles& files) {
    chunk.Unpack(chunk.entries[i], entry_);
    const ListEntry& entry = entry_;
    if (const WordFault fault = FaultOf(entry); fault != WordFault::kNone) {
      ShowWordCaution(world_, entry, fault);
      return;
    }
    files.SetWordNumber(entry.number);
    if (watcher_) watcher_->Deriving(entry);
    derivation_.Derive(entry.etymon.text.view(),
                       entry.number > INT_MAX ? INT_MAX : static_cast<int>(entry.number));
    ++chunk.derived;
    if (watcher_) watcher_->Derived(entry, derivation_);
    if (!session_.pairMode) {
      if (watcher_) watcher_->SingletonDerived(entry);
      return;
    }
    const bool keep = chunk.entries[i].before == EarlierVerdict::kRight;
    const PairVerdict verdict =
        keep ? JudgePair(world_, derivation_, entry.reflex.text.view(), derivedWord_)
             : JudgePair(world_, derivation_, entry.reflex.text.view());
    const bool okay = verdict == PairVerdict::kOkay;
    chunk.pairs.push_back(
        {i, okay, keep && !okay ? DerivedForm(derivation_, derivedWord_) : std::string()});
    files.PairLine(okay, entry.etymon.text.view(), entry.reflex.text.view());
    if (watcher_) watcher_->PairJudged(entry, verdict);
  }

  SpaceBarBackend backend_;
  Console console_{backend_};
  Session session_;
  World world_;
  CautionBuffer cautions_;
  Derivation derivation_;
  std::string side_;
  std::unique_ptr<BatchWatcher> watcher_;
  std::vector<bool> affected_;
  SegmentWord derivedWord_;
  ListEntry entry_;
  bool listUtf8_;
  const CharacterMap* map_;
};

// The chunks handed to the workers, in the order they were read.
class ChunkQueue {
 public:
  void Push(Chunk* chunk) {
    {
      std::lock_guard lock(mutex_);
      todo_.push_back(chunk);
    }
    work_.notify_one();
  }
  // The next chunk to derive; null once the queue is closed.
  Chunk* Take() {
    std::unique_lock lock(mutex_);
    work_.wait(lock, [this] { return closed_ || !todo_.empty(); });
    if (closed_) return nullptr;
    Chunk* chunk = todo_.front();
    todo_.pop_front();
    return chunk;
  }
  void Done(Chunk& chunk) {
    {
      std::lock_guard lock(mutex_);
      chunk.done = true;
    }
    finished_.notify_all();
  }
  void WaitDone(const Chunk& chunk) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&chunk] { return chunk.done; });
  }
  // Chunks not yet taken are dropped; the workers finish the ones they hold.
  void Close() {
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
    }
    work_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable work_, finished_;
  std::deque<Chunk*> todo_;
  bool closed_ = false;
};

// The workers and their threads; closing the queue and joining them before anything they
// touch goes.
class WorkerPool {
 public:
  WorkerPool(World& world, const ParallelBatch& how, ChunkQueue& queue) : queue_(queue) {
    const int jobs = std::max(1, how.jobs);
    for (int i = 0; i < jobs; ++i) workers_.push_back(std::make_unique<Worker>(world, how));
    for (auto& worker : workers_)
      threads_.emplace_back([this, w = worker.get()] {
        while (Chunk* chunk = queue_.Take()) {
          w->Run(*chunk);
          queue_.Done(*chunk);
        }
      });
  }
  ~WorkerPool() { Join(); }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Join() {
    queue_.Close();
    for (std::thread& thread : threads_)
      if (thread.joinable()) thread.join();
  }
  // After Join: the rules the workers found affected, flagged in the rules themselves.
  void FlagAffected(const LoadedModel& model) const {
    for (const auto& worker : workers_) {
      const std::vector<bool>& affected = worker->Affected();
      for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next)
        if (r->number < affected.size() && affected[r->number]) r->affected = true;
    }
  }

 private:
  ChunkQueue& queue_;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<std::thread> threads_;
};

void WriteChunk(World& world, const Chunk& chunk, ResultFiles& files, const ParallelBatch& how,
                VerdictChanges* changes, RunOutcome& outcome) {
  for (const std::string& line : chunk.cautions) world.messageLines->Line(line);
  const std::pair<const char*, const std::string*> texts[] = {
      {"TRACE.RAW", &chunk.texts.trace},
      {"GOOD.OUT", &chunk.texts.good},
      {"BAD.OUT", &chunk.texts.bad},
      {"SINGLE.OUT", &chunk.texts.single},
  };
  for (const auto& [name, text] : texts)
    if (OutputFile* file = files.File(name); file != nullptr && !text->empty()) file->Write(*text);
  if (how.sideFile != nullptr && !chunk.side.empty()) how.sideFile->Write(chunk.side);
  for (const Chunk::Judged& pair : chunk.pairs) {
    ++(pair.okay ? outcome.right : outcome.wrong);
    if (changes == nullptr) continue;
    const Chunk::Entry& entry = chunk.entries[pair.at];
    changes->Judged(entry.before, pair.okay, chunk.Etymon(entry), chunk.Reflex(entry),
                    pair.derived);
  }
  if (how.progress && !chunk.entries.empty()) how.progress(chunk.entries.back().number);
}

}  // namespace

RunOutcome RunParallelBatch(World& world, InputFile& input, ResultFiles& files,
                            const ParallelBatch& asked, VerdictChanges* changes) {
  ParallelBatch how = asked;
  how.listIsUtf8 = files.ListIsUtf8();
  how.map = files.Map();
  const bool pairs = world.session.pairMode;
  const LetterSet letters(world.alphabet.LetterString.view());
  TextSource source(input);
  WordListReader reader(source, pairs, &letters);
  if (how.listIsUtf8) reader.ReadAsUtf8(how.map);
  const std::size_t chunkEntries = std::max<std::size_t>(1, how.chunkEntries);

  // Fills a chunk from the list; false when the list ended before it was full. The verdicts
  // of the run before are matched here, in list order, as the one-thread loop matches them.
  ListEntry entry;
  const auto fill = [&](Chunk& chunk) {
    while (chunk.entries.size() < chunkEntries) {
      if (!reader.Next(entry)) return false;
      chunk.Add(entry, pairs && changes != nullptr && FaultOf(entry) == WordFault::kNone
                           ? changes->Next(entry.etymon.text.view(), entry.reflex.text.view())
                           : EarlierVerdict::kUnknown);
    }
    return true;
  };

  RunOutcome outcome;
  uint64_t derived = 0;
  ChunkQueue queue;
  std::deque<std::unique_ptr<Chunk>> inFlight;
  std::vector<std::unique_ptr<Chunk>> spare;
  {
    WorkerPool pool(world, how, queue);
    // Enough chunks ahead that no worker waits while the oldest one is written.
    const std::size_t ahead = 2 * static_cast<std::size_t>(std::max(1, how.jobs));
    bool ended = false;
    for (;;) {
      while (!ended && inFlight.size() < ahead) {
        std::unique_ptr<Chunk> chunk;
        if (spare.empty()) {
          chunk = std::make_unique<Chunk>();
        } else {
          chunk = std::move(spare.back());
          spare.pop_back();
        }
        chunk->Clear();
        ended = !fill(*chunk);
        if (chunk->entries.empty()) break;
        queue.Push(chunk.get());
        inFlight.push_back(std::move(chunk));
      }
      if (inFlight.empty()) break;
      queue.WaitDone(*inFlight.front());
      WriteChunk(world, *inFlight.front(), files, how, changes, outcome);
      derived += inFlight.front()->derived;
      spare.push_back(std::move(inFlight.front()));
      inFlight.pop_front();
      // A full disk shows at once; going on would only lose more of the run.
      if (files.FirstError()) break;
    }
    pool.Join();
    pool.FlagAffected(world.model);
  }
  outcome.entries = reader.EntriesRead();
  outcome.setAside = outcome.entries - derived;
  return outcome;
}

}  // namespace kirvo
