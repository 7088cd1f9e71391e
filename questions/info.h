#pragma once
// The contact box of the exam module.
#include <QDialog>

namespace quenlit {

class TAboutBox1 : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox1(QWidget* parent);
};

} // namespace quenlit
