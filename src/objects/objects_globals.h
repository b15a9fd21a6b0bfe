#pragma once
// Sets every monster, hazard and pickup back to its zero start.
void reset_objects_globals();
