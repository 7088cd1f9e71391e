/*
 * Arranges a dialog with a picture at the top left, the caller's content layout beside it taking
 * the extra width, and a default close button below. The dialog is then fixed in size and centred.
 * The caller builds the picture and the content first; both are taken into the dialog's layout.
 */
#include "PictureDialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quenlit {

void layOutPictureDialog(QDialog* dialog, QWidget* picture, QLayout* content, int minimumWidth) {
    auto* close = new QPushButton(QStringLiteral("&Schliessen"), dialog);
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(content, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The height is the size hint's, and the width is that hint widened to at least minimumWidth.
    // A fixed size stops the user resizing.
    dialog->setFixedSize(dialog->sizeHint().expandedTo(QSize(minimumWidth, 0)));
    // Without a primary screen the dialog keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}

} // namespace quenlit
