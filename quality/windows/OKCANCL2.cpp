/*
 * Builds the dialog by hand in its constructor, with pixel positions and no layout, so a derived
 * dialog that changes the client size has to move the bevel and buttons itself.
 */
#include "quality/windows/OKCANCL2.h"

#include <QFrame>
#include <QPushButton>

namespace kv::quality {

TOKRightDlg::TOKRightDlg(QWidget *Owner, const QString &Name) : TDialogMainBase(Name, Owner)
{
    setWindowTitle(QStringLiteral("Dialog"));
    QFont font(QStringLiteral("Tahoma"));
    // Sized in pixels like the geometry below, so the text keeps its proportion to the controls
    // whatever the screen's point size.
    font.setPixelSize(11);
    setFont(font);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 281, 161);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(300, 8, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(300, 38, 75, 25);
    // QDialog rejects on Esc already: Cancel is the cancel button.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Leaves 9 pixels right of the buttons (300 + 75 = 375) and 10 below the bevel (8 + 161 =
    // 169).
    SetClientSize(384, 179);
}

void TOKRightDlg::SetClientSize(int Width, int Height) { setFixedSize(Width, Height); }

} // namespace kv::quality
