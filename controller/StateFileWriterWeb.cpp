// The web build's write-behind: there are no threads, and the file lives in
// memory or is handed to the page, so the replacement is made at once.
#include "StateFileWriter.h"

#include <utility>

namespace brelvox {
namespace {

class ImmediateWriter final : public StateFileWriter {
public:
    void handOver(FileReplacement r) override {
        Outcome done = replaceAndStamp(r);
        if (done.written) last_.written = done.written;
        last_.failure = std::move(done.failure);
    }
    bool idle() override { return true; }
    void waitIdle() override {}
    Outcome take() override { return std::exchange(last_, {}); }

private:
    Outcome last_;
};

} // namespace

std::unique_ptr<StateFileWriter> makeStateFileWriter() {
    return std::make_unique<ImmediateWriter>();
}

} // namespace brelvox
