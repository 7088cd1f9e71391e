#pragma once
// The keypad. Each key's handler beeps, stores its key code, may open a menu
// from the watch screen, and then offers the key to the menu routines in an
// order fixed per key. A routine that handles the key sets KeyCode to 0; the
// routines after it then leave it alone.
#include "PanelModel.h"

#include <cstdint>

namespace brelvox {

class Controller;

bool keyIsHandled(Key key);
// Runs the handler of a key picture; the caller checks that it is enabled.
void dispatchKey(Controller& c, Key key);

std::uint8_t keyCodeOf(Key key);
// The digit of a digit key's code (0 for the key 0), -1 for any other code.
int digitOfKeyCode(std::uint8_t keyCode);

void sosClick(Controller& c);
void CallClick(Controller& c);
void CLRClick(Controller& c);
void RSTClick(Controller& c);
void NextClick(Controller& c);
void EntClick(Controller& c);
// T1Click .. T9Click are TClick(c, 1) .. TClick(c, 9); T10Click is TClick(c, 0).
void TClick(Controller& c, int digit);
void T4Click(Controller& c);
// The invisible buttons that let code press keys.
void NButtCClick(Controller& c);
void T4CLKClick(Controller& c);

} // namespace brelvox
