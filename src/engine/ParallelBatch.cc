#include "engine/ParallelBatch.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/ListBlocks.h"
#include "engine/MemoryResultFiles.h"
#include "engine/RunFiles.h"
#include "platform/SpaceBarBackend.h"
#include "platform/ThreadTeam.h"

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
    reader.ContinueAt(chunk.block.entriesBefore, chunk.block.line, chunk.block.afterCarriageReturn);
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

// Writes the blocks, in list order, into the run's files: one worker at a time (see
// ChunkPipeline::Done), so that no thread does nothing but wait for the blocks to write.
class ChunkWriter {
 public:
  ChunkWriter(World& world, ResultFiles& files, const ParallelBatch& how, VerdictChanges* changes)
      : world_(world), files_(files), how_(how), changes_(changes) {}

  // False once a file has failed: a full disk shows at once, going on would only lose more of
  // the run.
  bool Write(const Chunk& chunk) {
    for (const std::string& line : chunk.cautions) world_.messageLines->Line(line);
    for (RunFile f : kBatchResultFiles)
      if (OutputFile* file = files_.File(f); file != nullptr) file->WriteGathered(chunk.texts[f]);
    if (how_.sideFile != nullptr) how_.sideFile->WriteGathered(chunk.side);
    outcome.right += chunk.right;
    outcome.wrong += chunk.verdicts.size() - chunk.right;
    derived += chunk.derived;
    if (changes_ != nullptr)
      changes_->JudgedLines(chunk.texts[RunFile::kGoodPairs], chunk.texts[RunFile::kBadPairs],
                            chunk.verdicts, chunk.wrongForms);
    if (how_.progress) how_.progress(chunk.block.entriesBefore + chunk.block.entries);
    return !files_.FirstError();
  }

  RunOutcome outcome;
  uint64_t derived = 0;

 private:
  World& world_;
  ResultFiles& files_;
  const ParallelBatch& how_;
  VerdictChanges* changes_;
};

// The blocks of the list on their way, and the two jobs no two workers do at once: cutting the
// list and writing the results. Each is done by whichever worker finds it to do, the lock let
// go meanwhile, so there is no thread beyond the workers (one more than the cores would be
// taken from a worker's core every time it woke).
//
// Cutting goes ahead of need: a worker that takes a block and finds few left cuts more for the
// others before it derives its own, so that a worker wanting work rarely waits (waiting means
// sleeping, and waking a thread takes longer than a cut). Writing follows the list: the worker
// that finishes the oldest block writes it and every later one already done. At most `most`
// blocks are on their way, so memory stays bounded however long the list.
class ChunkPipeline {
 public:
  ChunkPipeline(ListBlockCutter& cutter, ChunkWriter& writer, std::size_t workers, std::size_t most)
      : cutter_(cutter), writer_(writer), ahead_(workers), most_(most) {}

  // A worker's next block; null at the end of the list or once closed.
  Chunk* Next() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (closed_) return nullptr;
      if (!ready_.empty()) {
        Chunk* chunk = ready_.front();
        ready_.pop_front();
        if (!cutting_ && ready_.size() < ahead_ / 2) CutAhead(lock);
        return chunk;
      }
      if (ended_) return nullptr;
      if (!cutting_ && HasRoom()) {
        CutAhead(lock);
        continue;
      }
      work_.wait(lock);
    }
  }

  // The block is derived; it is written now if it is the oldest and no other worker is
  // writing, else by the worker that is or that finishes the oldest.
  void Done(Chunk& chunk) {
    std::unique_lock lock(mutex_);
    chunk.done = true;
    if (writing_) return;
    writing_ = true;
    while (!closed_ && !order_.empty() && order_.front()->done) {
      Chunk* oldest = order_.front();
      order_.pop_front();
      lock.unlock();
      const bool written = writer_.Write(*oldest);
      lock.lock();
      spare_.push_back(oldest);
      work_.notify_one();
      if (!written) CloseLocked();
    }
    writing_ = false;
  }

  // No more blocks are cut or written; the workers finish the ones they hold.
  void Close() {
    std::lock_guard lock(mutex_);
    CloseLocked();
  }

 private:
  bool HasRoom() const { return !spare_.empty() || made_ < most_; }

  void CloseLocked() {
    closed_ = true;
    work_.notify_all();
  }

  // Cuts blocks, the lock let go while each is cut, until `ahead_` wait to be taken; only one
  // worker cuts at a time, so blocks join `order_` in list order.
  void CutAhead(std::unique_lock<std::mutex>& lock) {
    cutting_ = true;
    while (!closed_ && !ended_ && ready_.size() < ahead_ && HasRoom()) {
      Chunk* chunk = nullptr;
      if (spare_.empty()) {
        chunks_.push_back(std::make_unique<Chunk>());
        ++made_;
        chunk = chunks_.back().get();
      } else {
        chunk = spare_.back();
        spare_.pop_back();
      }
      lock.unlock();
      chunk->Clear();
      const bool cut = cutter_.Next(chunk->block);
      lock.lock();
      if (cut) {
        order_.push_back(chunk);
        ready_.push_back(chunk);
        work_.notify_one();
      } else {
        ended_ = true;
        spare_.push_back(chunk);
        work_.notify_all();
      }
    }
    cutting_ = false;
  }

  ListBlockCutter& cutter_;
  ChunkWriter& writer_;
  const std::size_t ahead_;
  const std::size_t most_;
  std::mutex mutex_;
  std::condition_variable work_;  // a block to take, room to cut one, the end, or closing
  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::vector<Chunk*> spare_;
  std::deque<Chunk*> order_;  // cut and not yet written, in list order
  std::deque<Chunk*> ready_;  // cut and not yet taken by a worker, in list order
  std::size_t made_ = 0;
  bool cutting_ = false, writing_ = false, ended_ = false, closed_ = false;
};

// The workers, each made, run and gone on a thread of its own: the calling thread is the last
// of them (it is awake already, so its worker starts cutting at once while the team's threads
// wake), the others run on threads of the team.
class WorkerPool {
 public:
  WorkerPool(World& world, const ParallelBatch& how, const LetterSet& letters, bool keepWrongForms,
             ChunkPipeline& pipeline, std::size_t workers)
      : pipeline_(pipeline),
        affected_(workers),
        work_([this, &world, &how, &letters, keepWrongForms](std::size_t i) {
          Worker worker(world, how, letters, keepWrongForms);
          while (Chunk* chunk = pipeline_.Next()) {
            worker.Run(*chunk);
            pipeline_.Done(*chunk);
          }
          affected_[i] = worker.Affected();
        }) {}
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Returns once the list is read and every block written, or a file has failed.
  void Run() {
    TaskGroup others;
    others.RunEach(affected_.size() - 1, work_);
    try {
      work_(affected_.size() - 1);
    } catch (...) {
      // The block it held will never be done: the others stop rather than wait for it.
      pipeline_.Close();
      throw;
    }
  }
  // After Run: the rules the workers found affected, flagged in the rules themselves.
  void FlagAffected(const LoadedModel& model) const {
    for (const std::vector<bool>& affected : affected_)
      for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next)
        if (r->number < affected.size() && affected[r->number]) r->affected = true;
  }

 private:
  ChunkPipeline& pipeline_;
  std::vector<std::vector<bool>> affected_;  // each worker's, once it is done
  std::function<void(std::size_t)> work_;
};

}  // namespace

RunOutcome RunParallelBatch(World& world, InputFile& input, ResultFiles& files,
                            const ParallelBatch& asked, VerdictChanges* changes) {
  ParallelBatch how = asked;
  how.listIsUtf8 = files.ListIsUtf8();
  how.map = files.Map();
  const bool pairs = world.session.pairMode;
  const LetterSet letters(world.alphabet.LetterString.view());
  const std::size_t workers = static_cast<std::size_t>(std::max(1, how.jobs));
  ListBlockCutter cutter(input, pairs, how.listIsUtf8, how.blockBytes);
  // Two shares a worker: towards the end the blocks cut ahead, waiting to be taken, are as many
  // as the workers, beside the ones being derived; with one share each the blocks waiting would
  // hold all that is left, and the last of them be derived while the others wait.
  cutter.EvenOutEnd(2 * workers);
  // The forms derived for wrong pairs are kept only where they may be listed as now wrong.
  const bool keepWrongForms = pairs && changes != nullptr && changes->Comparing();

  ChunkWriter writer(world, files, how, changes);
  // Enough blocks on their way that the workers go on while the oldest is still being derived:
  // one for each worker waiting to be taken and one being derived, and room for the done ones
  // to wait for the oldest, even where its worker is held up for a while (a virtual machine's
  // core may be lent to another for milliseconds). Blocks are only made as they are wanted.
  ChunkPipeline pipeline(cutter, writer, workers, 4 * workers + 64);
  WorkerPool pool(world, how, letters, keepWrongForms, pipeline, workers);
  pool.Run();
  pool.FlagAffected(world.model);
  RunOutcome outcome = writer.outcome;
  outcome.entries = cutter.EntriesRead();
  outcome.setAside = outcome.entries - writer.derived;
  return outcome;
}

}  // namespace kirvo
