/*
 * Implements the dialog interface with Qt message boxes, building the Yes/No buttons by hand with
 * German captions, and loads Qt's German translation catalogue into the application.
 */
#include "UserDialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace brelvox {

void MessageBoxDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text);
}

void MessageBoxDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

bool MessageBoxDialogs::question(QWidget* parent, const QString& title, const QString& text) {
    // NoButton leaves the box without standard buttons, so only the two added German buttons show;
    // Yes is the default, so Enter answers Yes, and any way of closing other than clicking Yes
    // returns false.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    auto* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == static_cast<QAbstractButton*>(yes);
}

} // namespace brelvox

bool brelvox::installGermanQtTexts(QCoreApplication& app) {
    // Parented to the application so an installed translator lives as long as the app; a failed
    // load deletes it at once instead.
    auto* translator = new QTranslator(&app);
    // "qt_de" pulls in the modules' catalogues (qtbase, qtmultimedia, ...).
    if (!translator->load(QLocale(QLocale::German), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // The result is that of the installation, so a loaded catalogue that Qt refuses to install
    // still gives false.
    return QCoreApplication::installTranslator(translator);
}
