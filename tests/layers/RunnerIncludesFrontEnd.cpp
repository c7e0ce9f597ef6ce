// The runner reaching up into the front end: must not build.
#include "frontend/pages/PageMainGame.h"
#include "runner/HeroController.h"
