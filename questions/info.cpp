/*
 * Shows the module's contact box: a 48-pixel window picture beside a rich-text contact block, both
 * handed to the shared picture-dialog layout helper.
 */
#include "info.h"

#include "ExamIcons.h"
#include "PictureDialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quenlit {

TAboutBox1::TAboutBox1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox1"));
    setWindowTitle(QStringLiteral(" Kontakt"));

    auto* picture = new QLabel(this);
    picture->setPixmap(examWindowPicture(48));
    auto* contact = new QLabel(this);
    contact->setTextFormat(Qt::RichText);
    contact->setText(QStringLiteral("<b>Morvane Lernsoftware</b><br>"
                                    "Hafenweg 7<br>"
                                    "24999 Nordhafen<br><br>"
                                    "Hotline: werktags 9 bis 16 Uhr<br>"
                                    "E-Mail: hotline@morvane.example<br>"
                                    "Internet: www.morvane.example"));
    // Only mouse selection is enabled, so the lines can be copied but not edited or followed as
    // links.
    contact->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* content = new QVBoxLayout;
    content->addWidget(contact);
    layOutPictureDialog(this, picture, content, 340);
}

} // namespace quenlit
