// libFuzzer entry: build with -DBRELVOX_FUZZ=ON and clang.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BRELVOX_FUZZ_TARGET(data, size);
    return 0;
}
