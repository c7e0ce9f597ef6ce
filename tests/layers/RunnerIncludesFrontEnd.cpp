// The runner reaching up into the front end: must not build.
#include "core/DialogBox.h"
#include "runner/HeroController.h"
