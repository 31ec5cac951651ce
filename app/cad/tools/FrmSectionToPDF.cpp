#include "app/cad/tools/FrmSectionToPDF.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/drawings/SectionReport.h"
#include "domain/drawings/Sections.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace kv {

qint64 SectionPDFUniqueID(TDateTime Now) { return static_cast<qint64>(std::trunc(Now * 10000000.0)); }

QString ForcePDFExtension(const QString &FileName)
{
    const QFileInfo info(FileName);
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return FileName + QStringLiteral(".PDF");
    if (suffix.toUpper() == QStringLiteral("PDF"))
        return FileName;
    return FileName.left(FileName.size() - suffix.size()) + QStringLiteral("PDF");
}

QString SafeFileNamePart(const QString &Name)
{
    QString result = ReplaceBannedFileNameChars(Name, false, false);
    // Control characters (NUL among them) make names the file system refuses or hides.
    for (QChar &c : result)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'_';
    if (result.trimmed() == QStringLiteral(".") || result.trimmed() == QStringLiteral(".."))
        return {};
    return result;
}

namespace {

ICollector *collectorOf(TProblemDomain *PD) { return PD ? PD->GetCollector() : nullptr; }

} // namespace

TFormSectiontoPDF::TFormSectiontoPDF(QWidget *Owner) : TFormEditBase(QStringLiteral("FormSectiontoPDF"), Owner)
{
    setWindowTitle(ResourceString("Print Section (to PDF)"));
    panelHeader->setText(ResourceString("Print Section (to PDF)"));
    Clock = [] { return Now(); };
    DataPath = [this] {
        ICollector *c = collectorOf(PD);
        return c ? c->GetDataPath() : QString();
    };
    AskFileName = [this](const QString &Proposal) {
        return QFileDialog::getSaveFileName(this, QString(), Proposal, ResourceString("PDF Files") + QStringLiteral(" (*.PDF *.pdf)"));
    };
    AskFolder = [this](const QString &Start) {
        return QFileDialog::getExistingDirectory(this, ResourceString("Select a destination directory"), Start);
    };

    const auto box = [this](const char *Name, const char *Text) {
        auto *b = new QCheckBox(ResourceString(Text), this);
        b->setObjectName(QString::fromLatin1(Name));
        return b;
    };
    auto *format = new QGroupBox(ResourceString("Select a filename format"), this);
    auto *formatGrid = new QGridLayout(format);
    cbDateID = box("cbDateID", KV_TR_NOOP("Date id  (ex. 2010-07-08)"));
    cbUniqueDateID = box("cbUniqueDateID", KV_TR_NOOP("Unique id  (auto generated)"));
    cbCustomerID = box("cbCustomerID", KV_TR_NOOP("Customer ID"));
    cbCustomerName = box("cbCustomerName", KV_TR_NOOP("Customer Name"));
    cbBuildingID = box("cbBuildingID", KV_TR_NOOP("Building ID"));
    cbBuildingName = box("cbBuildingName", KV_TR_NOOP("Building Name"));
    cbFloorID = box("cbFloorID", KV_TR_NOOP("Floor ID(s)"));
    cbFloorName = box("cbFloorName", KV_TR_NOOP("Floor Name(s)"));
    cbGridTypeName = box("cbGridTypeName", KV_TR_NOOP("Pattern Type"));
    cbSectionName = box("cbSectionName", KV_TR_NOOP("Section name"));
    cbSpecificText = box("cbSpecificText", KV_TR_NOOP("(If any)  Specific workplan(s)/department(s)"));
    const QList<QCheckBox *> parts{cbDateID,     cbUniqueDateID, cbCustomerID, cbCustomerName, cbBuildingID, cbBuildingName,
                                   cbFloorID,    cbFloorName,    cbGridTypeName, cbSectionName, cbSpecificText};
    for (int i = 0; i < parts.size(); ++i)
        formatGrid->addWidget(parts[i], i / 2, i % 2);
    edtTextBefore = new QLineEdit(this);
    edtTextBefore->setObjectName(QStringLiteral("edtTextBefore"));
    edtTextAfter = new QLineEdit(this);
    edtTextAfter->setObjectName(QStringLiteral("edtTextAfter"));
    formatGrid->addWidget(new QLabel(ResourceString("Text Before:"), format), 6, 0);
    formatGrid->addWidget(edtTextBefore, 6, 1);
    formatGrid->addWidget(new QLabel(ResourceString("Text After:"), format), 7, 0);
    formatGrid->addWidget(edtTextAfter, 7, 1);
    lbExample = new QLabel(format);
    lbExample->setObjectName(QStringLiteral("lbExample"));
    formatGrid->addWidget(new QLabel(ResourceString("Example"), format), 8, 0);
    formatGrid->addWidget(lbExample, 8, 1);
    btnSaveFormat = new QPushButton(ResourceString("Save as default"), format);
    btnSaveFormat->setObjectName(QStringLiteral("btnSaveFormat"));
    btnRecallFormat = new QPushButton(ResourceString("Recall default"), format);
    btnRecallFormat->setObjectName(QStringLiteral("btnRecallFormat"));
    formatGrid->addWidget(btnSaveFormat, 9, 0);
    formatGrid->addWidget(btnRecallFormat, 9, 1);

    auto *folder = new QGroupBox(ResourceString("Folder"), this);
    auto *folderRow = new QHBoxLayout(folder);
    edtFolder = new QLineEdit(folder);
    edtFolder->setObjectName(QStringLiteral("edtFolder"));
    edtFolder->setReadOnly(true);
    edtFolder->installEventFilter(this);
    btnFolder = new QPushButton(QStringLiteral("..."), folder);
    btnFolder->setObjectName(QStringLiteral("btnFolder"));
    btnFolder->setToolTip(ResourceString("Show syncronization folder"));
    imgFolderOK = new QLabel(QStringLiteral("\u2714"), folder);
    imgFolderOK->setObjectName(QStringLiteral("imgFolderOK"));
    imgFolderOK->setToolTip(ResourceString("Folder is existing and OK"));
    imgFolderNotOK = new QLabel(QStringLiteral("\u2716"), folder);
    imgFolderNotOK->setObjectName(QStringLiteral("imgFolderNotOK"));
    imgFolderNotOK->setToolTip(ResourceString("Folder do NOT exist !!!"));
    folderRow->addWidget(edtFolder, 1);
    folderRow->addWidget(btnFolder);
    folderRow->addWidget(imgFolderOK);
    folderRow->addWidget(imgFolderNotOK);

    auto *settings = new QGroupBox(ResourceString("Settings"), this);
    auto *settingsBox = new QVBoxLayout(settings);
    auto *resolutionRow = new QHBoxLayout;
    rb300 = new QRadioButton(ResourceString("300 dpi"), settings);
    rb300->setObjectName(QStringLiteral("rb300"));
    rb400 = new QRadioButton(ResourceString("400 dpi"), settings);
    rb400->setObjectName(QStringLiteral("rb400"));
    rb600 = new QRadioButton(ResourceString("600 dpi"), settings);
    rb600->setObjectName(QStringLiteral("rb600"));
    for (QRadioButton *rb : {rb300, rb400, rb600})
        resolutionRow->addWidget(rb);
    settingsBox->addLayout(resolutionRow);
    cbCompression = box("cbCompression", KV_TR_NOOP("Enable compression for smaller files (time-consuming)"));
    cbOverwrite = box("cbOverwrite", KV_TR_NOOP("Automatic accept overwriting a previous written file  -  Warning ! "));
    cbCopyToDB = box("cbCopyToDB", KV_TR_NOOP("Make an copy of the file and place it in the customer database folder."));
    cbDocsFolder = box("cbDocsFolder", KV_TR_NOOP("Automatic place PDF in customers document folder, if any. Otherwise in database folder."));
    cbManualEdit = box("cbManualEdit", KV_TR_NOOP("Manually edit the filename before the PDF is generated"));
    for (QCheckBox *b : {cbCompression, cbOverwrite, cbCopyToDB, cbDocsFolder, cbManualEdit})
        settingsBox->addWidget(b);

    auto *permissions = new QGroupBox(ResourceString("Permissions"), this);
    auto *permissionBox = new QVBoxLayout(permissions);
    cbPrintable = box("cbPrintable", KV_TR_NOOP("Printable - It is possible to print the PDF-file."));
    cbModify = box("cbModify", KV_TR_NOOP("Modify - The file can be modified in PDF-writable software."));
    cbCopy = box("cbCopy", KV_TR_NOOP("Copy - Marked text in PDF-reader can be copied to clipboard."));
    cbCopy->setChecked(true);
    for (QCheckBox *b : {cbPrintable, cbModify, cbCopy})
        permissionBox->addWidget(b);
    auto *nameOnReport = new QGroupBox(ResourceString("Name on report"), this);
    auto *nameBox = new QVBoxLayout(nameOnReport);
    cbNameOnReport1 = box("cbNameOnReport1", KV_TR_NOOP("(If any) Specific selection, type 1 - Change report name on report?"));
    cbNameOnReport2 = box("cbNameOnReport2", KV_TR_NOOP("(If any) Specific selection, type 2 - Change report name on report?"));
    nameBox->addWidget(cbNameOnReport1);
    nameBox->addWidget(cbNameOnReport2);

    int row = FieldGrid()->rowCount();
    for (QGroupBox *group : {format, folder, settings, permissions, nameOnReport})
        FieldGrid()->addWidget(group, row++, 0, 1, FieldGrid()->columnCount() > 0 ? FieldGrid()->columnCount() : 1);

    btnOK->setText(ResourceString("Make PDF"));
    btnShow = new QPushButton(ResourceString("and Show"), this);
    btnShow->setObjectName(QStringLiteral("btnShow"));
    btnShow->setDefault(true);
    ButtonRow()->insertWidget(0, btnShow);

    // OK runs our own confirmation: the manual name may keep the dialog open.
    disconnect(btnOK, &QPushButton::clicked, nullptr, nullptr);
    connect(btnOK, &QPushButton::clicked, this, [this] { confirm(QDialog::Accepted); });
    connect(btnShow, &QPushButton::clicked, this, [this] { confirm(mrSectionPDFShow); });
    for (QCheckBox *b : parts)
        connect(b, &QCheckBox::clicked, this, &TFormSectiontoPDF::refresh);
    connect(cbDocsFolder, &QCheckBox::clicked, this, &TFormSectiontoPDF::refresh);
    connect(cbCopyToDB, &QCheckBox::clicked, this, &TFormSectiontoPDF::refresh);
    connect(edtTextBefore, &QLineEdit::textChanged, this, &TFormSectiontoPDF::refresh);
    connect(edtTextAfter, &QLineEdit::textChanged, this, &TFormSectiontoPDF::refresh);
    connect(btnSaveFormat, &QPushButton::clicked, this, &TFormSectiontoPDF::SaveDefaultNameFormat);
    connect(btnRecallFormat, &QPushButton::clicked, this, &TFormSectiontoPDF::RecallDefaultNameFormat);
    connect(btnFolder, &QPushButton::clicked, this, [this] {
        const QString chosen = AskFolder ? AskFolder(m_destinationFolder) : QString();
        if (!chosen.isEmpty())
            SetDestinationFolder(chosen);
    });
    SetDestinationFolder({});
    // The eleven name parts, the folder and the settings need more than the base's size.
    setFixedSize(720, 980);
}

TFormSectiontoPDF::~TFormSectiontoPDF() = default;

TSection *TFormSectiontoPDF::section() const { return dynamic_cast<TSection *>(GetObject()); }

void TFormSectiontoPDF::SetDrawing(report::TDrawing *Drawing)
{
    m_drawing = Drawing;
    for (QCheckBox *b : {cbBuildingID, cbBuildingName, cbFloorID, cbFloorName, cbSectionName})
        b->setEnabled(Drawing != nullptr);
    cbGridTypeName->setText(Drawing ? ResourceString("Pattern Type") : ResourceString("Report Name"));
    refresh();
}

void TFormSectiontoPDF::ShowObject()
{
    TFormEditBase::ShowObject();
    if (TSection *s = section()) {
        cbDateID->setChecked(s->GetUseDateID());
        cbUniqueDateID->setChecked(s->GetUseUniqueDateID());
        cbCustomerID->setChecked(s->GetUseCustomerID());
        cbCustomerName->setChecked(s->GetUseCustomerName());
        cbBuildingID->setChecked(s->GetUseBuildingID());
        cbBuildingName->setChecked(s->GetUseBuildingName());
        cbFloorID->setChecked(s->GetUseFloorID());
        cbFloorName->setChecked(s->GetUseFloorName());
        cbGridTypeName->setChecked(s->GetUseGridTypeName());
        cbSectionName->setChecked(s->GetUseSectionName());
        cbSpecificText->setChecked(s->GetUseSpecificText());
    }
    if (ICollector *c = collectorOf(PD)) {
        const int resolution = c->GetPDFResolution();
        (resolution == 400 ? rb400 : resolution == 600 ? rb600 : rb300)->setChecked(true);
        cbCompression->setChecked(c->GetPDFCompression());
        cbOverwrite->setChecked(c->GetPDFAutomaticOverwrite());
        cbCopyToDB->setChecked(c->GetPDFMakeCopyToDB());
        cbDocsFolder->setChecked(c->GetPDFInCustomerDocsFolder());
        cbManualEdit->setChecked(c->GetPDFManualFilenameEdit());
        SetDestinationFolder(c->GetPDFDestinationPath());
    } else {
        rb300->setChecked(true);
    }
    refresh();
}

void TFormSectiontoPDF::StoreObject()
{
    TFormEditBase::StoreObject();
    if (TSection *s = section()) {
        s->SetUseDateID(cbDateID->isChecked());
        s->SetUseUniqueDateID(cbUniqueDateID->isChecked());
        s->SetUseCustomerID(cbCustomerID->isChecked());
        s->SetUseCustomerName(cbCustomerName->isChecked());
        s->SetUseBuildingID(cbBuildingID->isChecked());
        s->SetUseBuildingName(cbBuildingName->isChecked());
        s->SetUseFloorID(cbFloorID->isChecked());
        s->SetUseFloorName(cbFloorName->isChecked());
        s->SetUseGridTypeName(cbGridTypeName->isChecked());
        s->SetUseSectionName(cbSectionName->isChecked());
        s->SetUseSpecificText(cbSpecificText->isChecked());
        s->SetFileName(ComposeFilePath());
    }
    if (ICollector *c = collectorOf(PD)) {
        c->SetPDFResolution(rb600->isChecked() ? 600 : rb400->isChecked() ? 400 : 300);
        c->SetPDFCompression(cbCompression->isChecked());
        c->SetPDFAutomaticOverwrite(cbOverwrite->isChecked());
        c->SetPDFMakeCopyToDB(cbCopyToDB->isChecked());
        c->SetPDFDestinationPath(m_destinationFolder);
        c->SetPDFInCustomerDocsFolder(cbDocsFolder->isChecked());
        c->SetPDFManualFilenameEdit(cbManualEdit->isChecked());
    }
}

void TFormSectiontoPDF::UpdateOKButton()
{
    if (!btnShow)
        return; // the base asks while it is being built
    const bool named = cbDateID->isChecked() || cbUniqueDateID->isChecked() || cbCustomerName->isChecked()
                       || cbBuildingName->isChecked() || cbFloorName->isChecked() || cbGridTypeName->isChecked()
                       || cbSectionName->isChecked() || cbSpecificText->isChecked();
    const bool folderOK = (!m_destinationFolder.isEmpty() && QDir(m_destinationFolder).exists()) || cbDocsFolder->isChecked()
                          || cbCopyToDB->isChecked();
    const bool enabled = named && folderOK && !ComposeFileName().trimmed().isEmpty() && !GetDestinationFolder().isEmpty();
    btnOK->setEnabled(enabled);
    btnShow->setEnabled(enabled);
}

QString TFormSectiontoPDF::ComposeFileName() const
{
    QString name;
    const auto add = [&name](const QString &Part, const QString &Separator) {
        if (Part.isEmpty())
            return;
        if (!name.isEmpty())
            name += Separator;
        name += Part;
    };
    const TDateTime now = Clock ? Clock() : Now();
    add(edtTextBefore->text(), QStringLiteral(" "));
    if (cbUniqueDateID->isChecked())
        add(QString::number(SectionPDFUniqueID(now)), QStringLiteral(" "));
    if (cbDateID->isChecked())
        add(FormatDateTime(QStringLiteral("yyyy-mm-dd"), now), QStringLiteral(" "));

    // From the customer part on, a part follows ", " once an earlier one of them was switched on.
    bool anyOn = false;
    const auto next = [&anyOn](bool On) {
        const QString separator = anyOn ? QStringLiteral(", ") : QStringLiteral(" ");
        anyOn = anyOn || On;
        return separator;
    };
    const auto pair = [](bool WithID, bool WithText, const QString &ID, const QString &Text) {
        if (WithID && WithText)
            return ID + u' ' + Text;
        return WithID ? ID : Text;
    };
    TCustomer *customer = m_drawing ? m_drawing->GetCustomer() : nullptr;
    const bool customerOn = cbCustomerID->isChecked() || cbCustomerName->isChecked();
    {
        const QString separator = next(customerOn);
        if (customerOn) {
            if (customer)
                add(pair(cbCustomerID->isChecked(), cbCustomerName->isChecked(), customer->GetUserID(), customer->GetText()),
                    separator);
            else
                add(pair(cbCustomerID->isChecked(), cbCustomerName->isChecked(), ResourceString("Customer ID"),
                         ResourceString("Customer Name")),
                    separator);
        }
    }
    const auto levels = [&](QCheckBox *ID, QCheckBox *Name, TLevelType Type, const char *NoJobID, const char *NoJobName) {
        const bool on = ID->isChecked() || Name->isChecked();
        const QString separator = next(on);
        if (!on)
            return;
        if (m_drawing)
            add(m_drawing->GetOwnerLevels(Type, ID->isChecked(), QStringLiteral("+"), Name->isChecked()), separator);
        else
            add(pair(ID->isChecked(), Name->isChecked(), ResourceString(NoJobID), ResourceString(NoJobName)), separator);
    };
    levels(cbBuildingID, cbBuildingName, TLevelType::ltBuilding, KV_TR_NOOP("Building ID"), KV_TR_NOOP("Building Name"));
    levels(cbFloorID, cbFloorName, TLevelType::ltFloor, KV_TR_NOOP("Floor ID"), KV_TR_NOOP("Floor Name"));
    {
        const QString separator = next(cbGridTypeName->isChecked());
        if (cbGridTypeName->isChecked()) {
            if (!m_drawing)
                add(ResourceString("Pattern Type X"), separator);
            else if (m_drawing->GridType != TGridType::gtNone)
                add(GridTypeToStr(m_drawing->GridType), separator);
        }
    }
    {
        const QString separator = next(cbSectionName->isChecked());
        if (cbSectionName->isChecked() && section())
            add(section()->GetText(), separator);
    }
    {
        const QString separator = next(cbSpecificText->isChecked());
        if (cbSpecificText->isChecked())
            add(m_drawing ? m_drawing->SpecificText : ResourceString("Workplan X"), separator);
    }
    add(edtTextAfter->text(), QStringLiteral(" "));
    return SafeFileNamePart(name);
}

QString TFormSectiontoPDF::GetDestinationFolder() const
{
    const QString dataPath = DataPath ? DataPath() : QString();
    QString folder;
    if (cbDocsFolder->isChecked()) {
        // The job's customer: the one selected in the main window may be another.
        if (TCustomer *customer = m_drawing ? m_drawing->GetCustomer() : nullptr)
            folder = customer->FolderLinkLong(dataPath, QStringLiteral("[xxx]"));
    }
    if (folder.isEmpty() && !m_destinationFolder.isEmpty() && QDir(m_destinationFolder).exists())
        folder = m_destinationFolder;
    // The docs-folder box promises the database folder when the customer has none.
    if (folder.isEmpty() && (cbCopyToDB->isChecked() || cbDocsFolder->isChecked()))
        folder = dataPath;
    return folder;
}

QString TFormSectiontoPDF::ComposeFilePath() const
{
    QString folder = GetDestinationFolder();
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder + ComposeFileName() + QStringLiteral(".PDF");
}

void TFormSectiontoPDF::SetDestinationFolder(const QString &Folder)
{
    m_destinationFolder = Folder;
    edtFolder->setText(Folder);
    const bool exists = !Folder.isEmpty() && QDir(Folder).exists();
    imgFolderOK->setVisible(exists);
    imgFolderNotOK->setVisible(!exists);
    refresh();
}

void TFormSectiontoPDF::SaveDefaultNameFormat()
{
    ICollector *c = collectorOf(PD);
    if (!c)
        return;
    c->SetPDFDefaultUseDateID(cbDateID->isChecked());
    c->SetPDFDefaultUseUniqueDateID(cbUniqueDateID->isChecked());
    c->SetPDFDefaultUseCustomerID(cbCustomerID->isChecked());
    c->SetPDFDefaultUseCustomerName(cbCustomerName->isChecked());
    c->SetPDFDefaultUseBuildingID(cbBuildingID->isChecked());
    c->SetPDFDefaultUseBuildingName(cbBuildingName->isChecked());
    c->SetPDFDefaultUseFloorID(cbFloorID->isChecked());
    c->SetPDFDefaultUseFloorName(cbFloorName->isChecked());
    c->SetPDFDefaultUseGridTypeName(cbGridTypeName->isChecked());
    c->SetPDFDefaultUseSectionName(cbSectionName->isChecked());
    c->SetPDFDefaultUseSpecificText(cbSpecificText->isChecked());
    c->SetPDFDefaultPriorText(edtTextBefore->text());
    c->SetPDFDefaultAfterText(edtTextAfter->text());
}

void TFormSectiontoPDF::RecallDefaultNameFormat()
{
    ICollector *c = collectorOf(PD);
    if (!c)
        return;
    cbDateID->setChecked(c->GetPDFDefaultUseDateID());
    cbUniqueDateID->setChecked(c->GetPDFDefaultUseUniqueDateID());
    cbCustomerID->setChecked(c->GetPDFDefaultUseCustomerID());
    cbCustomerName->setChecked(c->GetPDFDefaultUseCustomerName());
    cbBuildingID->setChecked(c->GetPDFDefaultUseBuildingID());
    cbBuildingName->setChecked(c->GetPDFDefaultUseBuildingName());
    cbFloorID->setChecked(c->GetPDFDefaultUseFloorID());
    cbFloorName->setChecked(c->GetPDFDefaultUseFloorName());
    cbGridTypeName->setChecked(c->GetPDFDefaultUseGridTypeName());
    cbSectionName->setChecked(c->GetPDFDefaultUseSectionName());
    cbSpecificText->setChecked(c->GetPDFDefaultUseSpecificText());
    edtTextBefore->setText(c->GetPDFDefaultPriorText());
    edtTextAfter->setText(c->GetPDFDefaultAfterText());
    refresh();
}

void TFormSectiontoPDF::showEvent(QShowEvent *Event)
{
    TFormEditBase::showEvent(Event);
    if (!m_activated) {
        m_activated = true;
        RecallDefaultNameFormat();
    }
    if (!m_drawing)
        for (QCheckBox *b : {cbBuildingID, cbBuildingName, cbFloorID, cbFloorName, cbGridTypeName, cbSectionName, cbSpecificText})
            b->setEnabled(false);
    refresh();
}

bool TFormSectiontoPDF::eventFilter(QObject *Watched, QEvent *Event)
{
    // A click on the folder edit shows the folder, through the desktop, never a command line.
    if (Watched == edtFolder && Event->type() == QEvent::MouseButtonRelease && !m_destinationFolder.isEmpty()
        && QDir(m_destinationFolder).exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_destinationFolder));
    return TFormEditBase::eventFilter(Watched, Event);
}

void TFormSectiontoPDF::refresh()
{
    if (!btnShow)
        return;
    const QString folder = GetDestinationFolder();
    const QString drive = folder.isEmpty() ? QString() : folder.left(folder.indexOf(u'/', 1) > 0 ? folder.indexOf(u'/', 1) + 1 : 1);
    lbExample->setText(drive + QStringLiteral("..\\ ") + ComposeFileName());
    UpdateOKButton();
}

void TFormSectiontoPDF::confirm(int Result)
{
    try {
        Save();
    } catch (const std::exception &e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    if (cbManualEdit->isChecked()) {
        const QString chosen = AskFileName ? AskFileName(ComposeFilePath()) : QString();
        if (chosen.isEmpty())
            return; // cancelled: the dialog stays, the values are stored
        if (TSection *s = section())
            s->SetFileName(ForcePDFExtension(chosen));
    }
    done(Result);
}

} // namespace kv
