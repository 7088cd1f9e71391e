#include "Acknowledgements.h"

#include "Controller.h"

namespace brelvox {

void SpecialAnswerTick(Controller&) {
    // The answers of the special calls are still to come.
}

} // namespace brelvox
