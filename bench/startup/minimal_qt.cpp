// The yardstick for the program's start-up: a bare Qt Widgets window,
// measured the same way (it ends as soon as its window has been shown).
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("minimal"));
    window.resize(640, 472);
    window.show();
    QTimer::singleShot(0, &app, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    return app.exec();
}
