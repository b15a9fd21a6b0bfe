#pragma once
// The run's floors, numbered 1..last_floor. Every floor but the last is left
// through its teleporter, which opens once all the floor's keys are taken;
// the last ends with its guardian eyes instead.
constexpr int last_floor = 10;
constexpr int floor_keys = 10;
