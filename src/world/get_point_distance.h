#pragma once
// Distance between two points, computed in double and returned as float.
float get_point_distance(float x1, float y1, float x2, float y2);
