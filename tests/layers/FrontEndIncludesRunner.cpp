// The front end reaching down into the runner: builds.
#include "frontend/dialogs/DialogBox.h"
#include "runner/HeroController.h"
