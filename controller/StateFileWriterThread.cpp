// The desktop's write-behind: a thread of its own replaces the file, so a
// key never waits for the disk.
#include "StateFileWriter.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace brelvox {
namespace {

// Only the newest replacement matters: one handed over while another is
// written waits, and a newer one takes its place.
class ThreadWriter final : public StateFileWriter {
public:
    ThreadWriter() : thread_([this] { loop(); }) {}
    ~ThreadWriter() override {
        {
            const std::lock_guard lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join(); // what was handed over is written first
    }

    void handOver(FileReplacement r) override {
        {
            const std::lock_guard lock(m_);
            pending_ = std::move(r);
        }
        wake_.notify_all();
    }

    bool idle() override {
        const std::lock_guard lock(m_);
        return !pending_ && !busy_;
    }

    void waitIdle() override {
        std::unique_lock lock(m_);
        done_.wait(lock, [this] { return !pending_ && !busy_; });
    }

    Outcome take() override {
        const std::lock_guard lock(m_);
        Outcome out{std::exchange(written_, std::nullopt), std::exchange(failure_, {})};
        return out;
    }

private:
    void loop() {
        std::unique_lock lock(m_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || pending_; });
            if (!pending_) return; // stopping, and everything is written
            FileReplacement r = std::move(*pending_);
            pending_.reset();
            busy_ = true;
            lock.unlock();
            const Outcome done = replaceAndStamp(r);
            lock.lock();
            busy_ = false;
            if (done.written) written_ = done.written;
            failure_ = done.failure; // a later success clears an earlier failure
            done_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable wake_, done_;
    std::optional<FileReplacement> pending_;
    bool busy_ = false;
    bool stop_ = false;
    std::optional<FileStamp> written_;
    std::string failure_;
    std::thread thread_; // last: starts once the rest is there
};

} // namespace

std::unique_ptr<StateFileWriter> makeStateFileWriter() {
    return std::make_unique<ThreadWriter>();
}

} // namespace brelvox
