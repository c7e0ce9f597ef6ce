// The front end reaching down into the runner: builds.
#include "frontend/pages/PageMainGame.h"
#include "runner/HeroController.h"
