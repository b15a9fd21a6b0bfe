#pragma once
// Installs the audio system without the drivers' own chatter. Without a
// sound device the drivers that are tried in turn (ALSA, OpenAL) each print
// their failure on stderr; the game runs silent then, and says so in one line.
// True when a sound device was found.
bool install_audio();
