#pragma once

#include "UserDialogs.h"

namespace brelvox::test {

// Answers every message box at once (questions with yes), so a window test
// runs without a modal dialog waiting for a click.
class SilentDialogs final : public UserDialogs {
public:
    void error(QWidget*, const QString&, const QString&) override {}
    void information(QWidget*, const QString&, const QString&) override {}
    bool question(QWidget*, const QString&, const QString&) override { return true; }
};

} // namespace brelvox::test
