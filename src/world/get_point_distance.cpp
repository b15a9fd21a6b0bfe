/*
 * Straight-line distance; widening before the subtraction leaves one rounding to float, at the
 * return.
 */
#include "world/get_point_distance.h"

#include <cmath>

float get_point_distance(float x1, float y1, float x2, float y2) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}
