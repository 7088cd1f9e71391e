/*
 * Keeps at most one help window, held in a QPointer that goes null once the window deletes itself
 * on close, so the next showContext builds a fresh one. showPage turns the window to
 * "help/<context>.html" under the program directory, or shows an HTML notice that names the
 * escaped native path when that file cannot be read.
 */
#include "HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace brelvox {

// Cleared automatically when the window is destroyed, so every use checks it for null first.
QPointer<HelpWindow> HelpWindow::instance_;

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    // Closing the window frees it; the next request builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Brelvox - Hilfe"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links to other help pages open here; links to the web open outside.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
}

QString HelpWindow::pagePath(const QString& programDir, int context) {
    // For example, programDir "/opt/app" and context 1000 give "/opt/app/help/1000.html".
    return QDir(programDir).filePath(QStringLiteral("help/%1.html").arg(context));
}

void HelpWindow::showPage(const QString& programDir, int context) {
    // Recorded even when the page turns out to be missing.
    context_ = context;
    const QString path = pagePath(programDir, context);
    // isReadable is also false for a file that does not exist, so both cases reach the notice.
    if (QFileInfo(path).isReadable()) {
        browser_->setSource(QUrl::fromLocalFile(path));
    } else {
        // The learner asked for help; an empty window would look broken.
        browser_->setHtml(QStringLiteral("<h2>Hilfe</h2><p>Die Hilfeseite zu diesem Thema (Nr. %1) "
                                         "wurde nicht gefunden:</p><p><code>%2</code></p>"
                                         "<p>Bitte installieren Sie das Programm vollständig.</p>")
                              .arg(context)
                              .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
    }
}

HelpWindow* HelpWindow::showContext(const QString& programDir, int context) {
    if (!instance_) instance_ = new HelpWindow();
    instance_->showPage(programDir, context);
    // show, raise and activate bring a window already open behind others to the front.
    instance_->show();
    instance_->raise();
    instance_->activateWindow();
    return instance_;
}

void HelpWindow::closeIfOpen() {
    if (instance_) instance_->close();
}

HelpWindow* HelpWindow::current() {
    return instance_;
}

} // namespace brelvox
