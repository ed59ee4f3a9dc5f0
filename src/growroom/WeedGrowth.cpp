/*
 * Gives the registration hook an empty body, so calling it binds nothing.
 */
#include "growroom/WeedGrowth.h"

void WeedGrowth::Register() {}
