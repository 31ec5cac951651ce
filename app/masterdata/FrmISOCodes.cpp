/*
 * Shows six codes in edits, lets the user type or count them up, and copies them back on request.
 * The dialog does not write to a TISOInfo when it closes: the caller loads with LoadFromISOInfo,
 * runs the dialog and, once it is accepted, calls SaveToISOInfo. The view-only flag links these
 * steps, as it changes the buttons, lets OK pass without the write right and turns saving into a
 * no-op.
 */
#include "app/masterdata/FrmISOCodes.h"

#include "app/shell/Messages.h"
#include "app/shell/bases/UserRights.h"
#include "domain/helpers/UniqueIDs.h"
#include "domain/planning/ISOInfos.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/Translate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TISOCodesForm::TISOCodesForm(QWidget *Owner) : TDialogMainBase(QStringLiteral("ISOCodesForm"), Owner)
{
    setWindowTitle(ResourceString("ISO-codes"));
    auto *layout = new QVBoxLayout(this);
    panelHeader = new QLabel(ResourceString("ISO-Codes"), this);
    panelHeader->setObjectName(QStringLiteral("panelHeader"));
    QFont bold = panelHeader->font();
    bold.setBold(true);
    panelHeader->setFont(bold);
    layout->addWidget(panelHeader);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    const auto *data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        ISO_CodeTxt[size_t(i)] = new QLabel(ResourceString("ISO-code %1").arg(n), this);
        ISO_CodeTxt[size_t(i)]->setObjectName(QStringLiteral("ISO_Code%1Txt").arg(n));
        // The configured name replaces the numbered caption, which stays as the fallback when
        // there are no data settings or no ISO settings in them. Names are numbered from 1, the
        // arrays from 0.
        if (data && data->GetISO())
            ISO_CodeTxt[size_t(i)]->setText(data->GetISO()->GetName(i + 1));
        ISO_Code[size_t(i)] = new QLineEdit(this);
        ISO_Code[size_t(i)]->setObjectName(QStringLiteral("ISO_Code%1").arg(n));
        ISO_Code[size_t(i)]->setMaxLength(12);
        // Codes are kept in upper case as they are typed.
        QLineEdit *edit = ISO_Code[size_t(i)];
        // textEdited fires for user input only, not for setText. The setText below therefore does
        // not call this handler again, and codes set by LoadFromISOInfo or the plus button are not
        // converted here.
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &Text) {
            if (Text == Text.toUpper())
                return;
            // setText moves the cursor to the end, so its position is put back. Typing b between A
            // and C gives AbC with the cursor at 2, and the text becomes ABC with the cursor still
            // at 2.
            const int cursor = edit->cursorPosition();
            edit->setText(Text.toUpper());
            edit->setCursorPosition(cursor);
        });
        btnPlus[size_t(i)] = new QPushButton(QStringLiteral("+"), this);
        btnPlus[size_t(i)]->setObjectName(QStringLiteral("Button%1").arg(n));
        btnPlus[size_t(i)]->setFixedWidth(24);
        connect(btnPlus[size_t(i)], &QPushButton::clicked, this, [this, i] { Button1Click(i); });
        grid->addWidget(ISO_CodeTxt[size_t(i)], i, 0);
        grid->addWidget(ISO_Code[size_t(i)], i, 1);
        grid->addWidget(btnPlus[size_t(i)], i, 2);
    }
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setToolTip(ResourceString("Save supplementary time informations."));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancelx"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setToolTip(ResourceString("Don't save supplementary time informations."));
    btnHelp = new QPushButton(ResourceString("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->hide();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    connect(btnOK, &QPushButton::clicked, this, &TISOCodesForm::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TISOCodesForm::LoadFromISOInfo(const TISOInfo &Info)
{
    for (int i = 0; i < 6; ++i)
        ISO_Code[size_t(i)]->setText(Info.GetISOCode(i + 1));
}

void TISOCodesForm::SaveToISOInfo(TISOInfo &Info) const
{
    // A read-only dialog only shows the codes.
    if (m_viewOnly)
        return;
    for (int i = 0; i < 6; ++i)
        Info.SetISOCode(i + 1, ISO_Code[size_t(i)]->text());
}

void TISOCodesForm::SetViewOnly(bool Value)
{
    m_viewOnly = Value;
    btnOK->setText(Value ? ResourceString("Close") : ResourceString("OK"));
    btnCancel->setVisible(!Value);
}

void TISOCodesForm::Button1Click(int N)
{
    // N is the array index from 0 to 5, not the number in the caption; anything else is ignored.
    if (N < 0 || N >= 6)
        return;
    QString id = ISO_Code[size_t(N)]->text();
    // The edit is written only on success, so a code that cannot be counted up stays as it was.
    if (IncreseID(id))
        ISO_Code[size_t(N)]->setText(id);
}

void TISOCodesForm::btnOKClick()
{
    // A view-only dialog is accepted without the right, since SaveToISOInfo then stores nothing
    // even if the caller goes on to save.
    if (m_viewOnly || TUserRights::MayWrite(TRightArea::raLevelData)) {
        accept();
        return;
    }
    TMessages::NotAllowedBalloon(btnOK, false);
}

} // namespace kv
