#pragma once
// The states the benchmarks measure: a populated floor with the camera where
// the most placed objects are in view, and the per-frame timing they report.
#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

// A fresh game on floor `floor` carved from `seed`, playing, the player and
// the camera moved to the crowdest view of the floor.
void populated_floor(int floor, long seed);

// One game-scene frame without the tail's sleep: drawing pass (its flip
// included) and the scene's logic.
void game_frame();

// Runs frames under the benchmark loop, setting the floor up again every few
// hundred frames (untimed) so the monsters and bombs never wear the floor
// out; reports median, 99th percentile and slowest frame in ms.
void run_frames(benchmark::State& state, int floor);

// The two largest parts of the frame by themselves, on the same state:
// the map with its walls, and the status panel.
void run_part(benchmark::State& state, int floor, void (*part)());
void map_part();
void panel_part();

// Median, 99th percentile and maximum of the samples as counters (ms).
void report_times(benchmark::State& state, std::vector<double>& ms);

// The process's peak resident memory in MB (getrusage).
double peak_memory_mb();

}  // namespace bench
