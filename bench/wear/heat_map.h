// The wear counts as a heat map: each pixel's share of the run on a logarithmic scale, from
// 0.01 % (dark violet) through red and orange to 100 % (white), black where nothing was lit;
// shrunk by a whole factor, each picture pixel the most-lit of its block. Portable.
#pragma once

#include "wear/png_writer.h"
#include "wear/wear_counts.h"

namespace wear_map {

PalettePicture HeatMap(const WearCounts& counts, double weight, int32_t shrink);

}  // namespace wear_map
