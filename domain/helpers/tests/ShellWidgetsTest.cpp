/*
 * Drives the real file chooser and window fading inside a running Qt application. The chooser
 * blocks its caller, so each answer is queued beforehand and carried out by the dialog's own event
 * loop.
 */
#include "domain/helpers/ShellWidgets.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace kv {
namespace {

// Answers the next chooser once it is shown: accepted with Choice, or cancelled.
void answerChooser(const QString &Choice, bool Accept)
{
    // A zero timer waits until an event loop runs, by which time the caller's arguments may be
    // gone, hence the capture by value.
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (!Accept) {
            dialog->reject();
            return;
        }
        dialog->selectFile(Choice);
        // QFileDialog's accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST(ShellWidgets, FileChooserAcceptedAndCancelled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *name : {"a.dxf", "b.dxf"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString name = dir.filePath("a.dxf");
    answerChooser(dir.filePath("b.dxf"), true);
    EXPECT_TRUE(SelectAFileDialog(name, nullptr));
    EXPECT_EQ(name, dir.filePath("b.dxf"));

    answerChooser(QString(), false);
    // Cancelling must leave the name from the earlier choice in place.
    EXPECT_FALSE(SelectAFileDialog(name, nullptr));
    EXPECT_EQ(name, dir.filePath("b.dxf"));

    QLineEdit edit;
    edit.setToolTip(dir.path());
    answerChooser(dir.path(), true);
    EXPECT_TRUE(SelectFileRefExecute(&edit, nullptr));
    EXPECT_EQ(edit.text(), dir.path());
}

TEST(ShellWidgets, FadingEndsOpaqueOrTransparent)
{
    QWidget form;
    form.show();
    FormBlendIn(&form, false);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
    // With true, fading out leaves the form opaque, whereas fading in still ends at 1.
    FormBlendOut(&form, true);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
    FormBlendOut(&form, false);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 0.0);
    FormBlendIn(&form, true);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
    EXPECT_TRUE(GetShiftState().Empty());
}

} // namespace
} // namespace kv
