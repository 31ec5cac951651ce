/*
 * Builds the dialogs' shared button row and answers F1 with a What's This popup showing the
 * window's object name.
 */
#include "app/masterdata/DialogButtons.h"
#include "platform/rtl/Translate.h"

#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QWhatsThis>

namespace kv {

TOkCancelHelp AddOkCancelHelp(QWidget &Dialog, QBoxLayout &Row)
{
    // The buttons are children of Dialog, which deletes them. OK is left unconnected, so the
    // caller decides what accepting means.
    TOkCancelHelp b{};
    b.OK = new QPushButton(ResourceString("OK"), &Dialog);
    b.OK->setObjectName(QStringLiteral("btnOK"));
    b.OK->setDefault(true);
    b.Cancel = new QPushButton(ResourceString("Cancelx"), &Dialog);
    b.Cancel->setObjectName(QStringLiteral("btnCancel"));
    b.Help = new QPushButton(ResourceString("Help"), &Dialog);
    b.Help->setObjectName(QStringLiteral("btnHelp"));
    b.Help->setToolTip(ResourceString("Help (F1)"));
    b.Help->hide();
    Row.addWidget(b.OK);
    Row.addWidget(b.Cancel);
    Row.addWidget(b.Help);
    // A plain QWidget has no reject slot, so there Cancel stays unconnected too.
    if (auto *dialog = qobject_cast<QDialog *>(&Dialog))
        QObject::connect(b.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

bool ShowHelpOnF1(QWidget &Window, const QKeyEvent &Event)
{
    if (Event.key() != Qt::Key_F1)
        return false;
    // The popup opens at the window's top left corner.
    QWhatsThis::showText(Window.mapToGlobal(QPoint(0, 0)), Window.objectName(), &Window);
    return true;
}

} // namespace kv
