// Which clocks a pass presents, and how long its wait may last.
#include "present/frame_schedule.h"

#include <algorithm>
#include <utility>

namespace velmora::present {

void FrameSchedule::Add(Key clock, Nanoseconds period, std::shared_ptr<RefreshSource> source) {
  // The same display looked up again (its device made again): its pacing goes on as it was.
  const auto old = clocks_.find(clock);
  if (old != clocks_.end() && !old->second.unpaced && old->second.source == source &&
      old->second.grid.Period() == DeadlineGrid(period).Period())
    return;
  // The source is taken before the old entry goes, so that a source shared with it stays.
  Clock entry(period);
  entry.source = std::move(source);
  clocks_.insert_or_assign(clock, std::move(entry));
  Prune();
}

void FrameSchedule::AddUnpaced(Key clock) {
  Clock entry(kShortestRefreshPeriod);
  entry.unpaced = true;
  clocks_.insert_or_assign(clock, std::move(entry));
  Prune();
}

void FrameSchedule::Remove(Key clock) {
  clocks_.erase(clock);
  std::erase(due_, clock);
  Prune();
}

void FrameSchedule::Prune() {
  // A source no clock holds is gone, and its address may come back as another's.
  std::set<RefreshSource*> held;
  for (const auto& [key, clock] : clocks_)
    if (clock.source) held.insert(clock.source.get());
  std::erase_if(asking_, [&](const auto& entry) { return !held.count(entry.first); });
  std::erase_if(given_up_, [&](RefreshSource* source) { return !held.count(source); });
}

bool FrameSchedule::ByTimer(const Clock& clock) const {
  return !clock.source || clock.timer_once || given_up_.count(clock.source.get());
}

FrameSchedule::SharedTimer& FrameSchedule::TimerFor(Nanoseconds period, Nanoseconds now) {
  const auto [timer, made] = timers_.try_emplace(period, period);
  if (made) timer->second.grid.WaitBeforePresent(now);
  return timer->second;
}

std::optional<Nanoseconds> FrameSchedule::Prepare(Nanoseconds now) {
  std::optional<Nanoseconds> until;
  const auto by = [&until](Nanoseconds time) { until = until ? std::min(*until, time) : time; };
  for (auto& [key, clock] : clocks_) {
    if (clock.unpaced) {
      by(now);
    } else if (clock.timer_once) {
      // Its own grid, which its source's presents keep: a refresh from its last present.
      if (!clock.deadline) clock.deadline = now + clock.grid.WaitBeforePresent(now);
      by(*clock.deadline);
    } else if (ByTimer(clock)) {
      if (!clock.deadline) {
        SharedTimer& timer = TimerFor(clock.grid.Period(), now);
        if (!timer.deadline) timer.deadline = now + timer.grid.WaitBeforePresent(now);
        clock.deadline = timer.deadline;
      }
      by(*clock.deadline);
    } else {
      RefreshSource* source = clock.source.get();
      auto asking = asking_.find(source);
      if (asking == asking_.end()) {
        source->Ask();
        asking = asking_.emplace(source, Asking{now}).first;
      }
      by(asking->second.since + kRefreshWaitLimit);
    }
  }
  return until;
}

void FrameSchedule::Answered(RefreshSource* source, RefreshOutcome outcome, Nanoseconds now) {
  for (auto& [key, clock] : clocks_) {
    if (clock.source.get() != source || clock.timer_once) continue;
    switch (outcome) {
      case RefreshOutcome::Refreshed:
        due_.push_back(key);
        // The timer's grid follows, so that a refusal later waits a refresh from this present.
        clock.grid.WaitBeforePresent(now);
        break;
      case RefreshOutcome::Failed:
        clock.timer_once = true;
        break;
      case RefreshOutcome::TimedOut:
        // Already held a long frame: presented now, and the timer goes on a period from here.
        due_.push_back(key);
        TimerFor(clock.grid.Period(), now);
        clock.deadline.reset();
        break;
      case RefreshOutcome::Untrusted:
        // The timer goes on a period from its last present.
        TimerFor(clock.grid.Period(), now);
        break;
    }
  }
  if (outcome == RefreshOutcome::Untrusted || outcome == RefreshOutcome::TimedOut)
    given_up_.insert(source);
}

const std::vector<FrameSchedule::Key>& FrameSchedule::Collect(Nanoseconds now) {
  due_.clear();
  // Answers first: a source that failed hands its clocks to their timers in this same pass.
  for (auto asking = asking_.begin(); asking != asking_.end();) {
    RefreshSource* source = asking->first;
    std::optional<RefreshOutcome> outcome = source->Answer();
    if (!outcome && now - asking->second.since >= kRefreshWaitLimit) {
      // The system may never end this wait; the source's thread ends when it does, if ever.
      source->GiveUp();
      outcome = RefreshOutcome::TimedOut;
    }
    if (!outcome) {
      ++asking;
      continue;
    }
    asking = asking_.erase(asking);
    Answered(source, *outcome, now);
  }
  for (auto& [period, timer] : timers_)
    if (timer.deadline && *timer.deadline <= now) timer.deadline.reset();
  for (auto& [key, clock] : clocks_) {
    if (clock.unpaced) {
      due_.push_back(key);
    } else if (ByTimer(clock) && clock.deadline && *clock.deadline <= now) {
      due_.push_back(key);
      clock.deadline.reset();
      clock.timer_once = false;
    }
  }
  return due_;
}

bool FrameSchedule::Due(Key clock) const {
  return std::find(due_.begin(), due_.end(), clock) != due_.end();
}

void FrameSchedule::Restart() {
  timers_.clear();
  for (auto& [key, clock] : clocks_) {
    clock.grid.Restart();
    clock.deadline.reset();
    clock.timer_once = false;
  }
  std::erase_if(given_up_, [](RefreshSource* source) { return source->Restart(); });
  due_.clear();
}

bool FrameSchedule::BySource(Key clock) const {
  const auto entry = clocks_.find(clock);
  return entry != clocks_.end() && !entry->second.unpaced && !ByTimer(entry->second);
}

bool FramePass(FrameSchedule& schedule, FrameLoopSystem& system, const std::function<void()>& frame,
               const LoopDeadlines& deadlines) {
  std::optional<Nanoseconds> until = schedule.Prepare(system.Now());
  // A timer due between two refreshes is shown by the next frame anyway: waking for it would be
  // one more wait for nothing.
  if (!until) until = deadlines.next;
  const bool message = system.Wait(until);
  const Nanoseconds now = system.Now();
  if (deadlines.take) deadlines.take(now);
  if (!schedule.Collect(now).empty() && frame) frame();
  return message;
}

bool DeadlinePass(FrameLoopSystem& system, const LoopDeadlines& deadlines) {
  const bool message = system.Wait(deadlines.next);
  if (deadlines.take) deadlines.take(system.Now());
  return message;
}

}  // namespace velmora::present
