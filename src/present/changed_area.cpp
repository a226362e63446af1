#include "present/changed_area.h"

#include <algorithm>
#include <limits>

namespace velmora::present {
namespace {

using velmora::IsEmpty;
using velmora::Rect;

// In doubles: sides up to 2^32 long multiply past the range of 64-bit integers.
double AreaOf(const Rect& rect) {
  return IsEmpty(rect) ? 0
                       : (static_cast<double>(rect.right) - rect.left) *
                             (static_cast<double>(rect.bottom) - rect.top);
}

// Pixels of the box that takes in both that lie in neither (negative when they overlap).
double Waste(const Rect& a, const Rect& b) {
  return AreaOf(velmora::Union(a, b)) - AreaOf(a) - AreaOf(b);
}

}  // namespace

void BoxCover::Add(const Rect& rect) {
  if (IsEmpty(rect)) return;
  size_t best = boxes_.size();
  double least = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const double waste = Waste(boxes_[i], rect);
    if (waste < least) least = waste, best = i;
  }
  if (best < boxes_.size() && least <= kJoinWaste) {
    boxes_[best] = velmora::Union(boxes_[best], rect);
    JoinNeighbours(best);
    return;
  }
  boxes_.push_back(rect);
  if (boxes_.size() <= kMostBoxes) return;
  size_t keep = 0, join = 1;
  least = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < boxes_.size(); ++i) {
    for (size_t j = i + 1; j < boxes_.size(); ++j) {
      const double waste = Waste(boxes_[i], boxes_[j]);
      if (waste < least) least = waste, keep = i, join = j;
    }
  }
  boxes_[keep] = velmora::Union(boxes_[keep], boxes_[join]);
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(join));
  JoinNeighbours(keep);
}

void BoxCover::Add(const BoxCover& other) {
  for (const Rect& box : other.boxes_) Add(box);
}

void BoxCover::JoinNeighbours(size_t into) {
  for (size_t i = 0; i < boxes_.size();) {
    if (i != into && Waste(boxes_[into], boxes_[i]) <= kJoinWaste) {
      boxes_[into] = velmora::Union(boxes_[into], boxes_[i]);
      boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < into) --into;
      i = 0;  // the grown box may now reach boxes already passed
    } else {
      ++i;
    }
  }
}

double BoxCover::Area() const {
  double area = 0;
  for (const Rect& box : boxes_) area += AreaOf(box);
  return area;
}

bool BoxCover::Meets(const Rect& rect) const {
  return std::any_of(boxes_.begin(), boxes_.end(),
                     [&](const Rect& box) { return !IsEmpty(velmora::Intersection(box, rect)); });
}

void ChangedArea::Reset(int32_t width, int32_t height) {
  width_ = std::max<int32_t>(width, 0);
  height_ = std::max<int32_t>(height, 0);
  Invalidate();
}

void ChangedArea::Invalidate() {
  base_.reset();
  drawn_.Clear();
  changed_.Clear();
  changed_.Add(Whole());
}

std::vector<Rect> ChangedArea::LayBase(const FrameBase& base) {
  const bool same = base_ == base;
  std::vector<Rect> cover = same ? drawn_.Boxes() : std::vector<Rect>{Whole()};
  if (!same) changed_.Add(Whole());
  changed_.Add(drawn_);
  drawn_.Clear();
  base_ = base;
  return cover;
}

void ChangedArea::Drew(const Rect& area) {
  const Rect cut = velmora::Intersection(area, Whole());
  drawn_.Add(cut);
  changed_.Add(cut);
}

void ChangedArea::DrewEverywhere() {
  Drew(Whole());
}

std::vector<Rect> ChangedArea::TakeChanged() {
  std::vector<Rect> changed = changed_.Boxes();
  changed_.Clear();
  return changed;
}

}  // namespace velmora::present
