/*
 * Runs the modal choosers, fades windows and reads the modifier keys. The edit-based choosers work
 * on a copy of the edit's text or tool tip and write to the edit only after a confirmed choice, so
 * a cancelled dialog leaves it untouched. The file and folder paths both end in runChooser, and
 * both fades step through setOpacity.
 */
#include "domain/helpers/ShellWidgets.h"

#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace kv {

namespace {

// The chooser of this library, not the desktop's, so that it behaves alike on every platform.
bool runChooser(QFileDialog &Dialog, QString &Choice)
{
    Dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The emptiness test guards constFirst, and Choice is written only past this point, which is
    // what keeps the caller's text unchanged on cancel.
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return false;
    Choice = Dialog.selectedFiles().constFirst();
    return true;
}

void setOpacity(QWidget *Form, int Alpha)
{
    Form->setWindowOpacity(Alpha / 255.0);
    // Lets the window repaint between steps, since the fade loops never return to the event loop.
    // Other pending events run here too, so Form must outlive the whole fade.
    QCoreApplication::processEvents();
}

} // namespace

bool SelectAFileDialog(QString &FileName, QWidget *Owner)
{
    QFileDialog dialog(Owner);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QFileInfo info(FileName);
    if (!FileName.isEmpty() && info.isFile()) {
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    } else if (!FileName.isEmpty()) {
        // A name that is no existing file still gives its folder: "/data/new.txt" opens "/data".
        dialog.setDirectory(info.path());
    }
    return runChooser(dialog, FileName);
}

bool SelectFileExecute(QLineEdit *Edit, QWidget *Owner)
{
    QString name = Edit->text();
    if (!SelectAFileDialog(name, Owner))
        return false;
    Edit->setText(name);
    return true;
}

bool SelectFileRefExecute(QLineEdit *Edit, QWidget *Owner)
{
    QString link = Edit->toolTip();
    const QFileInfo info(link);
    bool chosen = false;
    if (!link.isEmpty() && info.isDir()) {
        QFileDialog dialog(Owner, ResourceString("Change Directory"), link);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        chosen = runChooser(dialog, link);
    } else {
        chosen = SelectAFileDialog(link, Owner);
    }
    if (chosen)
        Edit->setText(link);
    return chosen;
}

void FormBlendIn(QWidget *Form, bool Skip)
{
    if (!Skip)
        for (int alpha = 0; alpha <= 255; ++alpha)
            setOpacity(Form, alpha);
    Form->setWindowOpacity(1.0);
}

void FormBlendOut(QWidget *Form, bool Skip)
{
    if (Skip)
        return;
    // Starts from the present opacity, so a half-faded window does not flash up first: 0.6 begins
    // at 153.
    for (int alpha = qRound(Form->windowOpacity() * 255); alpha >= 0; --alpha)
        setOpacity(Form, alpha);
}

TShiftState GetShiftState()
{
    // Asks the window system for the keys at this moment instead of taking the state of the last
    // event handled.
    const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
    TShiftState state;
    if (keys & Qt::ShiftModifier)
        state.Include(TShiftStateItem::ssShift);
    if (keys & Qt::AltModifier)
        state.Include(TShiftStateItem::ssAlt);
    if (keys & Qt::ControlModifier)
        state.Include(TShiftStateItem::ssCtrl);
    return state;
}

} // namespace kv
