#pragma once
// The keypad: each key's handler, in the order the menu routines see it.
#include "PanelModel.h"

namespace brelvox {

class Controller;

bool keyIsHandled(Key key);
void dispatchKey(Controller& c, Key key);

} // namespace brelvox
