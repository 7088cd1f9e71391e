#pragma once
#include <cstdint>
#include <string>

namespace brelvox {
class Controller;

// The simulated peer station answers a transmitted call: fixed texts on the
// peer display after fixed delays, filled with the working values of the call.
void installAcknowledgementTimers(Controller& c);

// Shows the answer of the given kind on the peer display and sets AcknKind.
void ShowAcknowledgement(Controller& c, int kind);
// The learner confirmed the peer station's answer (its CLR, or Ent).
void ConfirmAcknowledgement(Controller& c);
// The final answer of the position request, polling, medical and neutral calls.
void SpecialAcknowledgement(Controller& c);
// A tick of Timer15 while it paces the answers of the special calls.
void SpecialAnswerTick(Controller& c);

// "     hh:nn:ss UTC" of the watch clock, set offset included.
std::string watchTimeLine(Controller& c);

void Timer6Timer(Controller& c);
void Timer7Timer(Controller& c);
void Timer10Timer(Controller& c);
void Timer12Timer(Controller& c);
} // namespace brelvox
