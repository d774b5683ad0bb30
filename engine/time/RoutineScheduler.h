#pragma once
// Owns the frames of all running routines and resumes them at the right moment of the frame.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace af {

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Clock& clock);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs `r` at once up to its first wait. Returns an empty handle if it ended right away.
  RoutineHandle Start(const void* owner, Routine r);
  // Stopping a routine also stops the child it is waiting for. Safe from inside the routine.
  void Stop(RoutineHandle h);
  void StopAll(const void* owner);
  bool IsRunning(RoutineHandle h) const;
  size_t size() const { return byId_.size(); }
  size_t CountOwnedBy(const void* owner) const;

  // After the frame's updates: resumes the routines whose frame waits are over.
  void RunFrame();
  // After each fixed step's fixed updates: resumes the routines waiting for it.
  void RunFixedStep();

  // A routine that throws is ended; the message goes here (the runtime logs it).
  std::function<void(const std::string&)> onError;

  // The scheduler that `co_await` on a child routine starts it on.
  static RoutineScheduler* current;

  // Internal: starts `child` for the awaiting `parent`; false when it ended at once.
  bool StartChild(Routine::Handle parent, Routine::Handle child);
  // Internal: `h` has just begun the wait in its promise; notes when to look at it again.
  void Watch(Routine::Handle h);

  // Routines looked at by the frame and fixed-step passes so far, for tests: those whose wait
  // may be over, not every one waiting.
  uint64_t examined() const { return examined_; }

  // Frame and fixed-step counters the waits are stamped with.
  int64_t frameStamp() const { return clock_.frameCount; }
  int64_t fixedStamp() const { return fixedSteps_; }
  const Clock& clock() const { return clock_; }

 private:
  RoutineHandle Add(const void* owner, Routine::Handle h, uint64_t parent);
  void Resume(Routine::Handle h);
  void Finish(Routine::Handle h);
  void Destroy(Routine::Handle h);
  bool Ready(const WaitState& w) const;
  void Compact();
  // One note of a wait: the routine and which of its waits.
  struct Note {
    uint64_t id;
    uint64_t serial;
  };
  struct Timed {
    double until;
    Note note;
  };
  // Due notes first: a min-heap on the target time (the id breaks ties).
  static bool Later(const Timed& a, const Timed& b) {
    return a.until != b.until ? a.until > b.until : a.note.id > b.note.id;
  }
  // The routine a note is about, if it still waits that wait.
  Routine::Handle Noted(const Note& n) const;
  // Merges the notes of one pass into `out` in id order, emptying the others.
  static void Gather(std::vector<Note>& kept, std::vector<Note>& fresh, std::vector<Note>& due,
                     std::vector<Note>& out);
  // Resumes the noted routines (in id order) whose waits are over; the others are noted in
  // `keep` again.
  template <class IsDue>
  void Pass(std::vector<Note>& notes, std::vector<Note>& keep, IsDue&& due);

  Clock& clock_;
  std::vector<Routine::Handle> list_;
  std::unordered_map<uint64_t, Routine::Handle> byId_;
  std::unordered_map<const void*, std::vector<uint64_t>> byOwner_;
  uint64_t nextId_ = 1;
  uint64_t pass_ = 0;
  int64_t fixedSteps_ = 0;
  bool needsCompact_ = false;
  // Waits checked each frame (next frame, conditions, another routine's end) and each fixed
  // step; timed waits in heaps until their time comes; a child's parent is resumed by its end.
  std::vector<Note> frameNotes_, fixedNotes_;      // waits begun since the last pass
  std::vector<Note> frameKept_, fixedKept_;        // looked at, not over yet: in id order
  std::vector<Note> dueNotes_;                     // timed waits whose time has come
  std::vector<Note> frameScratch_, fixedScratch_;  // the notes of the pass running
  std::vector<Timed> scaled_, real_;
  uint64_t examined_ = 0;
};

}  // namespace af
