/*
 * Keeps started coroutines alive and resumes each when its wait is over. A routine runs until it
 * awaits; the awaiter stores the wait in its promise, and Watch files a note of it in a list or a
 * time heap. RunFrame and RunFixedStep collect these notes, resume the due routines in id order
 * and keep the rest, while a parent waiting for a child is resumed by Finish. Resume may destroy
 * the routine, so code after it goes by id, not by handle. The clock must be advanced before
 * RunFrame, since frame waits compare against its frameCount.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <utility>

namespace af {

RoutineScheduler* RoutineScheduler::current = nullptr;

namespace {
// Timed waits resume when their target is reached up to this much rounding error, so that
// thirty 1/60 s frames make a 0.5 s wait.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

// ---- awaitables -------------------------------------------------------------------------

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineScheduler* s = RoutineScheduler::current;
  assert(s && "A routine waited outside a scheduler. Start it with StartRoutine().");
  WaitState& w = h.promise().wait;
  w = std::move(state);
  // Fixed waits are stamped with the step count, since one frame may hold several fixed steps or
  // none.
  w.since = (w.kind == WaitKind::FixedStep) ? s->fixedStamp() : s->frameStamp();
  // Until now `until` held a duration; adding the clock makes it a target: 0.5 s begun at 3.0 ends
  // at 3.5.
  if (w.kind == WaitKind::ScaledSeconds) w.until += s->clock().time;
  if (w.kind == WaitKind::RealSeconds) w.until += s->clock().unscaledTime;
  s->Watch(h);
}

WaitAwaiter WaitSeconds(float seconds) {
  return WaitAwaiter{WaitState{WaitKind::ScaledSeconds, seconds, 0, {}, 0}};
}
WaitAwaiter WaitRealtime(float seconds) {
  return WaitAwaiter{WaitState{WaitKind::RealSeconds, seconds, 0, {}, 0}};
}
WaitAwaiter WaitUntil(std::function<bool()> pred) {
  return WaitAwaiter{WaitState{WaitKind::Until, 0, 0, std::move(pred), 0}};
}
WaitAwaiter WaitWhile(std::function<bool()> pred) {
  return WaitAwaiter{WaitState{WaitKind::While, 0, 0, std::move(pred), 0}};
}
WaitAwaiter NextFrame() {
  return WaitAwaiter{WaitState{WaitKind::NextFrame, 0, 0, {}, 0}};
}
WaitAwaiter NextFixedStep() {
  return WaitAwaiter{WaitState{WaitKind::FixedStep, 0, 0, {}, 0}};
}
WaitAwaiter WaitFor(RoutineHandle other) {
  return WaitAwaiter{WaitState{WaitKind::Other, 0, 0, {}, other.id}};
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineScheduler* s = RoutineScheduler::current;
  assert(s && "A routine awaited a child outside a scheduler.");
  return s->StartChild(parent, child);
}

// ---- scheduler --------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler(Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
  // Slots of routines that ended since the last Compact are null.
  for (auto h : list_)
    if (h) h.destroy();
}

RoutineHandle RoutineScheduler::Add(const void* owner, Routine::Handle h, uint64_t parent) {
  auto& p = h.promise();
  p.owner = owner;
  // Ids only grow and are not reused, so an old handle can't name a newer routine, and 0 stays
  // free for "none".
  p.id = nextId_++;
  p.parent = parent;
  // Lets Destroy clear the slot without a search.
  p.index = list_.size();
  list_.push_back(h);
  byId_.emplace(p.id, h);
  byOwner_[owner].push_back(p.id);
  return RoutineHandle{p.id};
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine r) {
  Routine::Handle h = r.Release();
  if (!h) return {};
  RoutineHandle id = Add(owner, h, 0);
  Resume(h);
  // The first run may have ended the routine and freed its frame, so only the id may be used here.
  return IsRunning(id) ? id : RoutineHandle{};
}

bool RoutineScheduler::StartChild(Routine::Handle parent, Routine::Handle child) {
  auto& pp = parent.promise();
  RoutineHandle id = Add(pp.owner, child, pp.id);
  // Recorded before the child runs, so that stopping the parent meanwhile also finds the child.
  // The parent still counts as running, so Finish won't resume it if the child ends at once; the
  // false returned below lets it go on instead.
  pp.wait = WaitState{WaitKind::Child, 0, 0, {}, id.id};
  // The parent is suspended from here on, so the child's end may resume it.
  Resume(child);
  if (!IsRunning(id) && pp.wait.kind == WaitKind::Child && pp.wait.other == id.id) {
    // Ended at once: the parent goes straight on without suspending.
    pp.wait = {};
    return false;
  }
  return true;
}

void RoutineScheduler::Resume(Routine::Handle h) {
  auto& p = h.promise();
  p.lastPass = pass_;
  p.running = true;
  // Resumes nest, as when a child's end resumes its parent, so the previous scheduler is put back
  // rather than null.
  RoutineScheduler* previous = current;
  current = this;
  h.resume();
  current = previous;
  p.running = false;
  if (p.stopRequested) {
    Destroy(h);
  } else if (h.done()) {
    Finish(h);
  }
}

void RoutineScheduler::Finish(Routine::Handle h) {
  auto& p = h.promise();
  if (p.error && onError) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      onError(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
      onError("routine ended by an unknown exception");
    }
  }
  // Copied out first: Destroy frees the promise they live in.
  const uint64_t id = p.id;
  const uint64_t parent = p.parent;
  Destroy(h);
  if (parent == 0) return;
  auto it = byId_.find(parent);
  if (it == byId_.end()) return;
  Routine::Handle ph = it->second;
  auto& pp = ph.promise();
  // The parent goes on within this same call, not in the next pass, and only if it still waits for
  // this very child.
  if (pp.wait.kind == WaitKind::Child && pp.wait.other == id && !pp.running) {
    pp.wait = {};
    Resume(ph);
  }
}

void RoutineScheduler::Destroy(Routine::Handle h) {
  auto& p = h.promise();
  const uint64_t id = p.id;
  const void* owner = p.owner;
  const uint64_t child = (p.wait.kind == WaitKind::Child) ? p.wait.other : 0;
  // Emptied rather than erased, so the indexes of the other routines hold until Compact.
  list_[p.index] = nullptr;
  needsCompact_ = true;
  byId_.erase(id);
  if (auto it = byOwner_.find(owner); it != byOwner_.end()) {
    auto& ids = it->second;
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    if (ids.empty()) byOwner_.erase(it);
  }
  // The frame goes last, after all lookups have dropped it: destructors of the routine's locals
  // that call the scheduler find it already gone.
  h.destroy();
  // Reaches down a chain of children, as each Destroy stops the next; a child that has already
  // ended is no longer found.
  if (child) Stop(RoutineHandle{child});
}

void RoutineScheduler::Stop(RoutineHandle rh) {
  auto it = byId_.find(rh.id);
  if (it == byId_.end()) return;
  Routine::Handle h = it->second;
  auto& p = h.promise();
  if (p.running) {
    // Destroyed when it next suspends; the code after its current wait never runs.
    p.stopRequested = true;
    return;
  }
  Destroy(h);
}

void RoutineScheduler::StopAll(const void* owner) {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return;
  std::vector<uint64_t> ids = it->second;  // Stop edits the owner's list
  for (uint64_t id : ids) Stop(RoutineHandle{id});
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
  auto it = byId_.find(h.id);
  // A routine stopped from inside counts as ended although its frame still exists until it
  // suspends.
  return it != byId_.end() && !it->second.promise().stopRequested;
}

size_t RoutineScheduler::CountOwnedBy(const void* owner) const {
  auto it = byOwner_.find(owner);
  return it == byOwner_.end() ? 0 : it->second.size();
}

bool RoutineScheduler::Ready(const WaitState& w) const {
  switch (w.kind) {
    case WaitKind::None:
      return true;
    case WaitKind::NextFrame:
      // Strictly greater: a wait begun in frame 10 is over in frame 11 at the earliest.
      return clock_.frameCount > w.since;
    case WaitKind::ScaledSeconds:
      return clock_.frameCount > w.since && clock_.time + kTimeEpsilon >= w.until;
    case WaitKind::RealSeconds:
      return clock_.frameCount > w.since && clock_.unscaledTime + kTimeEpsilon >= w.until;
    case WaitKind::Until:
      return clock_.frameCount > w.since && w.pred();
    case WaitKind::While:
      return clock_.frameCount > w.since && !w.pred();
    case WaitKind::Other:
      // Over once the id is gone, so a zero handle or one of an ended routine is ready at the
      // first look.
      return byId_.find(w.other) == byId_.end();
    case WaitKind::FixedStep:
    case WaitKind::Child:
      // Not decided here: RunFixedStep has its own test, and a child's end resumes its parent
      // through Finish.
      return false;
  }
  return false;
}

void RoutineScheduler::Watch(Routine::Handle h) {
  auto& p = h.promise();
  // The raised serial makes any older note of this routine stale; Noted then skips it, so notes
  // need not be searched for and removed.
  const Note note{p.id, ++p.waitSerial};
  switch (p.wait.kind) {
    case WaitKind::ScaledSeconds:
      scaled_.push_back({p.wait.until, note});
      // Later puts the earliest target at the front, so RunFrame looks only at waits that are due.
      std::push_heap(scaled_.begin(), scaled_.end(), Later);
      break;
    case WaitKind::RealSeconds:
      real_.push_back({p.wait.until, note});
      std::push_heap(real_.begin(), real_.end(), Later);
      break;
    case WaitKind::FixedStep:
      fixedNotes_.push_back(note);
      break;
    case WaitKind::Child:
      break;  // its end resumes it
    default:
      frameNotes_.push_back(note);
      break;
  }
}

Routine::Handle RoutineScheduler::Noted(const Note& n) const {
  auto it = byId_.find(n.id);
  if (it == byId_.end() || it->second.promise().waitSerial != n.serial) return nullptr;
  return it->second;
}

void RoutineScheduler::Gather(std::vector<Note>& kept, std::vector<Note>& fresh,
                              std::vector<Note>& due, std::vector<Note>& out) {
  // Routines start in id order and the list keeps that order: resume them as the list would.
  // What was kept is in order already; new notes nearly (resumed in order), due ones are few.
  const auto byId = [](const Note& a, const Note& b) { return a.id < b.id; };
  if (!std::is_sorted(fresh.begin(), fresh.end(), byId))
    std::sort(fresh.begin(), fresh.end(), byId);
  std::sort(due.begin(), due.end(), byId);
  out.clear();
  std::merge(kept.begin(), kept.end(), fresh.begin(), fresh.end(), std::back_inserter(out), byId);
  // An offset, not an iterator, because the insert below may reallocate.
  const auto mid = static_cast<std::ptrdiff_t>(out.size());
  out.insert(out.end(), due.begin(), due.end());
  // With kept 2, 5, fresh 3, 7 and due 4, the first merge gives 2, 3, 5, 7 and this one 2, 3, 4,
  // 5, 7.
  std::inplace_merge(out.begin(), out.begin() + mid, out.end(), byId);
  kept.clear();
  fresh.clear();
  due.clear();
}

template <class IsDue>
void RoutineScheduler::Pass(std::vector<Note>& notes, std::vector<Note>& keep, IsDue&& due) {
  for (const Note& n : notes) {
    Routine::Handle h = Noted(n);
    if (!h) continue;  // ended, stopped or waiting for something else now
    ++examined_;
    auto& p = h.promise();
    if (p.lastPass == pass_ || p.stopRequested) continue;
    if (p.running || !due(p.wait)) {
      // Notes come in id order, so `keep` ends up sorted as well, which the merge in Gather relies
      // on.
      keep.push_back(n);
      continue;
    }
    // Cleared before the resume, since the routine writes its next wait into the same place.
    // Afterwards `p` may be gone.
    p.wait = {};
    Resume(h);
  }
  notes.clear();
}

void RoutineScheduler::RunFrame() {
  ++pass_;
  // What may be due now; waits begun during the pass are noted for the next one.
  const auto take = [&](std::vector<Timed>& heap, double now) {
    while (!heap.empty() && now + kTimeEpsilon >= heap.front().until) {
      std::pop_heap(heap.begin(), heap.end(), Later);
      // Notes of routines stopped meanwhile come out too; Pass drops them through Noted.
      dueNotes_.push_back(heap.back().note);
      heap.pop_back();
    }
  };
  take(scaled_, clock_.time);
  take(real_, clock_.unscaledTime);
  Gather(frameKept_, frameNotes_, dueNotes_, frameScratch_);
  // A timed wait whose time came in the frame it began is looked at each frame from now on.
  Pass(frameScratch_, frameKept_, [this](const WaitState& w) { return Ready(w); });
  Compact();
}

void RoutineScheduler::RunFixedStep() {
  ++pass_;
  ++fixedSteps_;  // a wait begun during this step's fixed updates waits for the next step
  // Only RunFrame takes timed waits, and its Gather empties dueNotes_, so it adds nothing here.
  Gather(fixedKept_, fixedNotes_, dueNotes_, fixedScratch_);
  Pass(fixedScratch_, fixedKept_, [this](const WaitState& w) {
    return w.kind == WaitKind::FixedStep && fixedSteps_ > w.since;
  });
  Compact();
}

void RoutineScheduler::Compact() {
  if (!needsCompact_ || current == this) return;  // never while a routine of ours runs
  needsCompact_ = false;
  size_t out = 0;
  for (size_t i = 0; i < list_.size(); ++i) {
    if (!list_[i]) continue;
    // Index and handle move together, and order is kept: A, null, B becomes A at 0 and B at 1.
    // `out` never passes `i`, so no unread slot is overwritten.
    list_[i].promise().index = out;
    list_[out++] = list_[i];
  }
  list_.resize(out);
}

}  // namespace af
