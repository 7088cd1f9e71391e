/*
 * Shows help pages from the program directory's help folder in a non-modal window owned by the
 * calling widget. showHelpContext reuses the owner's existing help window or creates one, loads
 * the page for the context and brings the window to the front.
 */
#include "HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quenlit {

HelpWindow::HelpWindow(QWidget* owner, const QString& programDir)
    : QDialog(owner, Qt::Window), programDir_(programDir), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Hilfe zum Fragenkatalog"));
    // Pages link only among themselves; nothing is handed to other programs.
    browser_->setOpenExternalLinks(false);
    // Links in a page are followed inside this browser.
    browser_->setOpenLinks(true);
    auto* close = new QPushButton(QStringLiteral("&Schliessen"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(browser_);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(620, 560);
}

void HelpWindow::showContext(int context) {
    // QDir of an empty path means the current directory, so an empty programDir_ is refused before
    // the file check.
    const QString page = QDir(programDir_).filePath(QStringLiteral("help/%1.html").arg(context));
    if (!programDir_.isEmpty() && QFileInfo(page).isFile()) {
        // The page's own folder becomes the search path, so its relative images and links resolve
        // there.
        browser_->setSearchPaths({QFileInfo(page).absolutePath()});
        browser_->setSource(QUrl::fromLocalFile(page));
    } else {
        browser_->setHtml(QStringLiteral("<p>Zu diesem Thema ist keine Hilfe vorhanden.</p>"));
    }
}

HelpWindow* showHelpContext(QWidget* owner, const QString& programDir, int context) {
    // Only a direct child is reused, so repeated calls show each new topic in the same window.
    auto* help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) help = new HelpWindow(owner, programDir);
    help->showContext(context);
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

} // namespace quenlit
