#pragma once
namespace brelvox {
class Controller;
// A tick of Timer15 while it paces the answers of the special calls.
void SpecialAnswerTick(Controller& c);
// The learner confirmed the peer station's answer (its CLR, or Ent).
void ConfirmAcknowledgement(Controller& c);
} // namespace brelvox
