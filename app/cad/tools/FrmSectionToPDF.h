#pragma once
// The dialog that names the PDF file of one section print job: the name is composed from parts the
// user switches on (dates, customer, buildings, floors, pattern type, section name, the specific
// selection, free texts), the folder is a chosen destination, the customer's document folder or
// the database folder. It keeps the global PDF settings and stores the composed path in the
// section; the report generator writes the file afterwards.
//
// Use: create, SetList, SetNewMode(false), SetObject (the section), SetDrawing (the job, may be
// nullptr), then show it modally: 1 for "Make PDF", 10 for "and Show", else cancelled.

#include "app/shell/bases/FormEditBase.h"
#include "platform/rtl/DateUtils.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {

class TSection;
namespace report {
class TDrawing;
}

// The result of the dialog's "and Show" button.
inline constexpr int mrSectionPDFShow = 10;

// The day count of Now (days since 30 December 1899, time as the fraction) times 10^7, truncated.
qint64 SectionPDFUniqueID(TDateTime Now);
// A chosen file name with ".PDF" as its extension: appended when it has none, in place of another.
QString ForcePDFExtension(const QString &FileName);
// A name part made safe for a file name: banned and control characters replaced; "." and ".."
// give nothing.
QString SafeFileNamePart(const QString &Name);

class TFormSectiontoPDF : public TFormEditBase {
    Q_OBJECT
public:
    explicit TFormSectiontoPDF(QWidget *Owner = nullptr);
    ~TFormSectiontoPDF() override;

    void SetDrawing(report::TDrawing *Drawing);
    report::TDrawing *GetDrawing() const { return m_drawing; }

    void ShowObject() override;
    void StoreObject() override;
    void UpdateOKButton() override;

    // The file name without folder and extension.
    QString ComposeFileName() const;
    // The folder the file goes to; empty when none can be chosen.
    QString GetDestinationFolder() const;
    // Folder, separator, name and ".PDF".
    QString ComposeFilePath() const;
    void SetDestinationFolder(const QString &Folder);
    QString DestinationFolder() const { return m_destinationFolder; }

    void SaveDefaultNameFormat();
    void RecallDefaultNameFormat();

    // The database folder; the collector's by default.
    std::function<QString()> DataPath;
    // The clock of the date parts; the local time by default.
    std::function<TDateTime()> Clock;
    // The save dialog of the manual name (empty answer: cancelled); a QFileDialog by default.
    std::function<QString(const QString &Proposal)> AskFileName;
    // The folder browser; a QFileDialog by default.
    std::function<QString(const QString &Start)> AskFolder;

    QCheckBox *cbDateID, *cbUniqueDateID, *cbCustomerID, *cbCustomerName, *cbBuildingID, *cbBuildingName, *cbFloorID,
        *cbFloorName, *cbGridTypeName, *cbSectionName, *cbSpecificText;
    QLineEdit *edtTextBefore, *edtTextAfter, *edtFolder;
    QLabel *lbExample, *imgFolderOK, *imgFolderNotOK;
    QPushButton *btnSaveFormat, *btnRecallFormat, *btnFolder, *btnShow;
    QRadioButton *rb300, *rb400, *rb600;
    QCheckBox *cbCompression, *cbOverwrite, *cbCopyToDB, *cbDocsFolder, *cbManualEdit;
    QCheckBox *cbPrintable, *cbModify, *cbCopy, *cbNameOnReport1, *cbNameOnReport2;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void refresh();
    void confirm(int Result);
    TSection *section() const;

    report::TDrawing *m_drawing = nullptr;
    QString m_destinationFolder;
    bool m_activated = false;
};

} // namespace kv
