// The front end reaching down into the runner: builds.
#include "core/DialogBox.h"
#include "runner/HeroController.h"
