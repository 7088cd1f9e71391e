/*
 * Runs a TimerBank on simulated time. A Recorder installs the only dispatcher, which logs each
 * firing as name@time, and each test then sets intervals, starts and stops timers, calls advanceTo
 * and compares the log. The rules fixed here are these. A running timer fires once per interval.
 * Starting a timer that already runs keeps its countdown, while a changed interval restarts the
 * count from the current time. Due timers fire in deadline order. A handler may stop or start
 * timers during the same advance.
 */
#include "TimerBank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brelvox {
namespace {

// extra lets a test react inside the dispatcher after the firing is logged. Inside the dispatcher,
// now() reads the firing's own deadline, so advancing to 3500 logs 1000, 2000 and 3000, not 3500.
struct Recorder {
    TimerBank bank;
    std::vector<std::string> fired;
    std::function<void(TimerId)> extra;
    Recorder() {
        bank.setDispatcher([this](TimerId id) {
            fired.push_back(std::string(timerName(id)) + "@" + std::to_string(bank.now()));
            if (extra) extra(id);
        });
    }
};

TEST(TimerBank, RunningTimerTicksEveryIntervalUntilStopped) {
    Recorder r;
    r.bank.setInterval(TimerId::Timer1, 1000);
    r.bank.start(TimerId::Timer1);
    r.bank.advanceTo(3500);
    EXPECT_EQ(r.fired, (std::vector<std::string>{"Timer1@1000", "Timer1@2000", "Timer1@3000"}));
    r.bank.stop(TimerId::Timer1);
    r.bank.advanceTo(10000);
    EXPECT_EQ(r.fired.size(), 3u);
    EXPECT_EQ(r.bank.now(), 10000);
}

// Trace: with a 1000 interval started at 0, the second start at 600 changes nothing, so it fires
// at 1000. At 1500 the interval becomes 300, so the next firing is 1800. After the stop and the
// restart at 2500 it fires at 2800, and the next deadline is 3100.
TEST(TimerBank, EnablingRestartsOnlyAStoppedTimerAndIntervalChangeRestartsARunningOne) {
    Recorder r;
    r.bank.setInterval(TimerId::Timer2, 1000);
    r.bank.start(TimerId::Timer2);
    r.bank.advanceTo(600);
    r.bank.start(TimerId::Timer2); // already running: keeps its countdown
    r.bank.advanceTo(1000);
    EXPECT_EQ(r.fired, (std::vector<std::string>{"Timer2@1000"}));
    r.bank.advanceTo(1500);
    r.bank.setInterval(TimerId::Timer2, 1000); // same interval: no restart
    r.bank.setInterval(TimerId::Timer2, 300);  // new interval: counts from now
    r.bank.advanceTo(1900);
    EXPECT_EQ(r.fired.back(), "Timer2@1800");
    r.bank.stop(TimerId::Timer2);
    r.bank.advanceTo(2500);
    r.bank.start(TimerId::Timer2); // started again: a whole interval from now
    r.bank.advanceTo(2800);
    EXPECT_EQ(r.fired.back(), "Timer2@2800");
    EXPECT_EQ(r.bank.nextDeadline(), 3100);
}

// Timer3 and Timer5 are both due at 300 and come out as Timer3 then Timer5. When Timer4's handler
// stops Timer5 at 400, Timer5's firing at 600 disappears within the same advance, while Timer3 and
// Timer4 still fire at 600.
TEST(TimerBank, DueTimersFireInDeadlineOrderAndAHandlerCanStopAnother) {
    Recorder r;
    r.bank.setInterval(TimerId::Timer3, 300);
    r.bank.setInterval(TimerId::Timer4, 200);
    r.bank.setInterval(TimerId::Timer5, 300);
    r.bank.start(TimerId::Timer3);
    r.bank.start(TimerId::Timer4);
    r.bank.start(TimerId::Timer5);
    r.extra = [&](TimerId id) {
        if (id == TimerId::Timer4 && r.bank.now() == 400) r.bank.stop(TimerId::Timer5);
    };
    r.bank.advanceTo(700);
    EXPECT_EQ(r.fired, (std::vector<std::string>{"Timer4@200", "Timer3@300", "Timer5@300",
                                                 "Timer4@400", "Timer3@600", "Timer4@600"}));
}

// Timer7 is started inside Timer6's handler at 1500, so it counts from 1500 and fires at 1600
// during the advance to 5000. Timer7's handler then stops it, which leaves no deadline at all.
TEST(TimerBank, AHandlerThatStartsATimerSeesItFireWithinTheSameAdvance) {
    Recorder r;
    r.bank.setInterval(TimerId::Timer6, 1500);
    r.bank.setInterval(TimerId::Timer7, 100);
    r.bank.start(TimerId::Timer6);
    r.extra = [&](TimerId id) {
        if (id == TimerId::Timer6) {
            r.bank.stop(TimerId::Timer6);
            r.bank.start(TimerId::Timer7);
        } else {
            r.bank.stop(TimerId::Timer7);
        }
    };
    r.bank.advanceTo(5000);
    EXPECT_EQ(r.fired, (std::vector<std::string>{"Timer6@1500", "Timer7@1600"}));
    EXPECT_FALSE(r.bank.nextDeadline().has_value());
}

} // namespace
} // namespace brelvox
