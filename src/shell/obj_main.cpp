// The one application object. It lives beside its class, in the base, since
// the subsystems call through it as much as the top of the program does.
#include "shell/obj_main.h"

obj_main app;
