#pragma once
// Starts a fresh copy of this same executable in the working directory and
// returns at once: no shell, no command string, no wait.
void relaunch_self();
