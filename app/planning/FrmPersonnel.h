#pragma once
// "Personnel" and "Team": the modal editor of one person or team, global or customer related,
// with its picture; the full-size picture viewer; and the personnel picker "Personnel". The rules
// live in StaffEditor.h; both editors are this one window, named and captioned by the kind.
//
// Use: create with the kind, set the customer and the mode, ClearFields, (edit) Load, exec, and
// after OK Save into the record. Paging: read NavigationRequest after OK.

#include "app/planning/StaffEditor.h"
#include "app/shell/bases/FormBase.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kv {

class TFrameStdList;
class TGridObject;
class TBaseList;
class TBaseObject;

class TFormPersonnel : public TDialogMainBase {
    Q_OBJECT
public:
    TFormPersonnel(planning::TStaffKind Kind, QWidget *Owner = nullptr);

    planning::TStaffEditor &Editor() { return m_editor; }
    void SetCustomer(TCustomer *Customer) { m_editor.Customer = Customer; }
    void SetEditMode(TFormMode Mode) { m_editor.Mode = Mode; }
    void ClearFields();
    void Load(TGridObject &Record);
    // False without the write right.
    bool Save(TGridObject &Record);

    // The picture of a file: existing local files only, read with a size limit; a null image for
    // anything else (and for metafiles, which show a placeholder).
    static QImage ReadPicture(const QString &FileName);
    void SetPictureFile(const QString &FileName);
    void ClearPicture();
    void ViewPicture();

    std::array<QLineEdit *, planning::TStaffEditor::sfComment> Fields{}; // ID … e-mail
    QPlainTextEdit *Comment;
    QLabel *Image;
    QCheckBox *cbCustomerRelated;
    QPushButton *btOK;
    QPushButton *btCancel;
    QToolButton *btMail, *btViewPicture, *btSelectPicture, *btDeletePicture;

protected:
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void showFields();
    void refreshPicture();
    void updateOk();

    planning::TStaffEditor m_editor;
    bool m_showing = false;
};

// The picture at its own size; a click closes it.
class TPersonnelPictureForm : public QDialog {
    Q_OBJECT
public:
    TPersonnelPictureForm(const QImage &Picture, QWidget *Owner = nullptr);

protected:
    void mousePressEvent(QMouseEvent *Event) override;
};

// "Personnel": a picker over a personnel list.
class TFormPersons : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormPersons(QWidget *Owner = nullptr);
    void SetPersonList(TBaseList *List);
    // Several rows, Select and Close.
    void SetSelectionMode();
    void SetHeader(const QString &Text);

    TFrameStdList *FramePersons;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void selectCaption();
};

} // namespace kv
