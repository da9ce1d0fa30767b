#include "engine/ParallelBatch.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/ListBlocks.h"
#include "engine/MemoryResultFiles.h"
#include "platform/SpaceBarBackend.h"

namespace kirvo {

namespace {

// A block of the list, and everything the run makes of it.
struct Chunk {
  ListBlock block;
  ResultTexts texts;
  std::string side;
  std::vector<std::string> cautions;
  std::vector<bool> verdicts;           // of the pairs judged, in list order: right or not
  std::vector<std::string> wrongForms;  // the forms derived for the wrong ones, when asked
  uint64_t derived = 0, right = 0;
  bool done = false;

  void Clear() {
    texts.Clear();
    side.clear();
    cautions.clear();
    verdicts.clear();
    wrongForms.clear();
    derived = right = 0;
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
  Worker(World& world, const ParallelBatch& how, const LetterSet& letters, bool keepWrongForms)
      : session_(world.session),
        world_{console_, world.directory, session_, world.catalogue, world.alphabet, world.model},
        derivation_(world_),
        letters_(letters),
        keepWrongForms_(keepWrongForms),
        listUtf8_(how.listIsUtf8),
        map_(how.map) {
    world_.messageLines = &cautions_;
    derivation_.FlagAffectedIn(&affected_);
    if (how.watcher) watcher_ = how.watcher(derivation_, side_);
    // Creating a file in memory cannot fail. The files and their buffers serve every block.
    (void)files_.Create(directory_,
                        session_.pairMode ? RunKind::kPairBatch : RunKind::kSingletonBatch);
    files_.SetUtf8(listUtf8_, map_);
    derivation_.SetSink(&files_);
  }

  void Run(Chunk& chunk) {
    cautions_.lines = &chunk.cautions;
    directory_.Into(chunk.texts);
    TextSource source(chunk.block.bytes);
    WordListReader reader(source, session_.pairMode, &letters_);
    if (listUtf8_) reader.ReadAsUtf8(map_);
    reader.ContinueAt(chunk.block.entriesBefore, chunk.block.line);
    while (reader.Next(entry_)) Entry(chunk, files_);
    files_.Flush();
    std::swap(side_, chunk.side);
    side_.clear();
  }

  const std::vector<bool>& Affected() const { return affected_; }

 private:
  void Entry(Chunk& chunk, ResultFiles& files) {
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
    const PairVerdict verdict =
        keepWrongForms_ ? JudgePair(world_, derivation_, entry.reflex.text.view(), derivedWord_)
                        : JudgePair(world_, derivation_, entry.reflex.text.view());
    const bool okay = verdict == PairVerdict::kOkay;
    chunk.verdicts.push_back(okay);
    if (okay) {
      ++chunk.right;
    } else if (keepWrongForms_) {
      chunk.wrongForms.push_back(DerivedForm(derivation_, derivedWord_));
    }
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
  ResultTexts noTexts_;
  ResultTextsDirectory directory_{noTexts_};
  ResultFiles files_;
  const LetterSet& letters_;
  bool keepWrongForms_;
  bool listUtf8_;
  const CharacterMap* map_;
};

// The blocks of the list on their way: each worker cuts the next block itself when it wants
// work (cutting is far quicker than deriving, so the cut is never long waited for), and the
// calling thread takes the blocks in list order as they are done, writes them and gives them
// back. At most `most` are on their way, so memory stays bounded however long the list.
class ChunkPipeline {
 public:
  ChunkPipeline(ListBlockCutter& cutter, std::size_t most) : cutter_(cutter), most_(most) {}

  // A worker's next block, cut from the list; null at the end of the list or once closed.
  Chunk* Cut() {
    std::lock_guard cutting(cutting_);
    Chunk* chunk = nullptr;
    {
      std::unique_lock lock(mutex_);
      room_.wait(lock, [this] { return closed_ || ended_ || !spare_.empty() || made_ < most_; });
      if (closed_ || ended_) return nullptr;
      if (spare_.empty()) {
        chunks_.push_back(std::make_unique<Chunk>());
        ++made_;
        chunk = chunks_.back().get();
      } else {
        chunk = spare_.back();
        spare_.pop_back();
      }
    }
    chunk->Clear();
    const bool cut = cutter_.Next(chunk->block);
    {
      std::lock_guard lock(mutex_);
      if (cut) {
        order_.push_back(chunk);
      } else {
        ended_ = true;
        spare_.push_back(chunk);
      }
    }
    if (!cut) done_.notify_all();
    return cut ? chunk : nullptr;
  }
  void Done(Chunk& chunk) {
    {
      std::lock_guard lock(mutex_);
      chunk.done = true;
    }
    done_.notify_all();
  }
  // The oldest block once it is done; null when every block has been taken.
  Chunk* Oldest() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] {
      return (!order_.empty() && order_.front()->done) || (order_.empty() && (ended_ || closed_));
    });
    if (order_.empty()) return nullptr;
    Chunk* chunk = order_.front();
    order_.pop_front();
    return chunk;
  }
  void GiveBack(Chunk& chunk) {
    {
      std::lock_guard lock(mutex_);
      spare_.push_back(&chunk);
    }
    room_.notify_one();
  }
  // No more blocks are cut; the workers finish the ones they hold.
  void Close() {
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
    }
    room_.notify_all();
    done_.notify_all();
  }

 private:
  ListBlockCutter& cutter_;
  const std::size_t most_;
  std::mutex cutting_;  // held while a block is cut, so blocks join `order_` in list order
  std::mutex mutex_;
  std::condition_variable room_, done_;
  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::vector<Chunk*> spare_;
  std::deque<Chunk*> order_;
  std::size_t made_ = 0;
  bool ended_ = false, closed_ = false;
};

// The workers and their threads; closing the pipeline and joining them before anything they
// touch goes.
class WorkerPool {
 public:
  WorkerPool(World& world, const ParallelBatch& how, const LetterSet& letters, bool keepWrongForms,
             ChunkPipeline& pipeline)
      : pipeline_(pipeline) {
    const int jobs = std::max(1, how.jobs);
    for (int i = 0; i < jobs; ++i)
      workers_.push_back(std::make_unique<Worker>(world, how, letters, keepWrongForms));
    for (auto& worker : workers_)
      threads_.emplace_back([this, w = worker.get()] {
        while (Chunk* chunk = pipeline_.Cut()) {
          w->Run(*chunk);
          pipeline_.Done(*chunk);
        }
      });
  }
  ~WorkerPool() { Join(); }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Join() {
    pipeline_.Close();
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
  ChunkPipeline& pipeline_;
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
    if (OutputFile* file = files.File(name); file != nullptr) file->WriteGathered(*text);
  if (how.sideFile != nullptr) how.sideFile->WriteGathered(chunk.side);
  outcome.right += chunk.right;
  outcome.wrong += chunk.verdicts.size() - chunk.right;
  if (changes != nullptr)
    changes->JudgedLines(chunk.texts.good, chunk.texts.bad, chunk.verdicts, chunk.wrongForms);
  if (how.progress) how.progress(chunk.block.entriesBefore + chunk.block.entries);
}

}  // namespace

RunOutcome RunParallelBatch(World& world, InputFile& input, ResultFiles& files,
                            const ParallelBatch& asked, VerdictChanges* changes) {
  ParallelBatch how = asked;
  how.listIsUtf8 = files.ListIsUtf8();
  how.map = files.Map();
  const bool pairs = world.session.pairMode;
  const LetterSet letters(world.alphabet.LetterString.view());
  ListBlockCutter cutter(input, pairs, how.listIsUtf8, how.blockBytes);
  // The forms derived for wrong pairs are kept only where they may be listed as now wrong.
  const bool keepWrongForms = pairs && changes != nullptr && changes->Comparing();

  RunOutcome outcome;
  uint64_t derived = 0;
  // Enough blocks on their way that no worker waits while the oldest one is written.
  ChunkPipeline pipeline(cutter, 2 * static_cast<std::size_t>(std::max(1, how.jobs)));
  {
    WorkerPool pool(world, how, letters, keepWrongForms, pipeline);
    while (Chunk* chunk = pipeline.Oldest()) {
      WriteChunk(world, *chunk, files, how, changes, outcome);
      derived += chunk->derived;
      pipeline.GiveBack(*chunk);
      // A full disk shows at once; going on would only lose more of the run.
      if (files.FirstError()) break;
    }
    pool.Join();
    pool.FlagAffected(world.model);
  }
  outcome.entries = cutter.EntriesRead();
  outcome.setAside = outcome.entries - derived;
  return outcome;
}

}  // namespace kirvo
