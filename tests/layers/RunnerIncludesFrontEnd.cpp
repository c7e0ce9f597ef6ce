// The runner reaching up into the front end: must not build.
#include "frontend/dialogs/DialogBox.h"
#include "runner/HeroController.h"
