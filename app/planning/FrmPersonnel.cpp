/*
 * Builds the modal editor for one person or team, the full-size picture viewer and the picker over
 * a personnel list. What the user types goes straight into m_editor, and showFields copies it back
 * to the widgets, with m_showing keeping the comment and check box handlers quiet meanwhile.
 * m_editor decides whether OK may be pressed, and updateOk carries its answer to the buttons. A
 * picture is held as a file name only and is read from disk again for each preview and each
 * viewing.
 */
#include "app/planning/FrmPersonnel.h"

#include "app/shell/StdFunctions.h"
#include "app/shell/bases/FrameStdList.h"
#include "domain/core/GridObjects.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

using planning::TStaffEditor;
using planning::TStaffKind;

namespace {

// As the level pictures are read: a picture needing more than this is refused before decoding.
constexpr int PictureAllocationLimitMB = 64;

// The picker's frame: choosing only, so New and Edit have nothing to open.
class TFramePersons : public TFrameStdList {
public:
    explicit TFramePersons(QWidget *Parent) : TFrameStdList(QStringLiteral("FramePersons"), Parent)
    {
        pnHeader->setText(ResourceString("Personnel"));
        obGen->SetPDClassName(QStringLiteral("TPersonnel"));
    }
    void EditItem() override {}
    void NewItem() override {}
};

} // namespace

// The kind chooses the form name, the captions and the prefix of the object names. Row 0 of the
// table, for example, becomes "Personnel_Init" for a person and "Obj_UserID" for a team.
TFormPersonnel::TFormPersonnel(TStaffKind Kind, QWidget *Owner)
    : TDialogMainBase(Kind == TStaffKind::skPerson ? QStringLiteral("FormPersonnel") : QStringLiteral("FormTeam"), Owner),
      m_editor(Kind)
{
    const bool person = Kind == TStaffKind::skPerson;
    setWindowTitle(person ? ResourceString("Personnel") : ResourceString("Team"));
    const QString prefix = person ? QStringLiteral("Personnel_") : QStringLiteral("Obj_");
    struct TFieldDef {
        const char *Caption;
        const char *Person;
        const char *Team;
    };
    // Row f describes the field numbered f in TStaffEditor::TField, so the rows must keep the
    // order of that enumeration. An empty caption leaves the label blank, and the line then reads
    // as a continuation of the one above.
    static const TFieldDef defs[] = {
        {KV_TR_NOOP("Initials"), "Init", "UserID"}, {KV_TR_NOOP("Name"), "Name1", "Name1"},
        {"", "Name2", "DescriptionShort"},      {KV_TR_NOOP("Adress"), "Adress1", "Adress1"},
        {"", "Adress2", "Adress2"},             {KV_TR_NOOP("Zip-code, City"), "Zip", "Zip"},
        {"", "City", "City"},                   {KV_TR_NOOP("State/Country"), "StateCountry", "StateCountry"},
        {KV_TR_NOOP("Telephone"), "Telephone", "Telephone"}, {KV_TR_NOOP("Mobile phone"), "Mobile", "Mobile"},
        {KV_TR_NOOP("E-mail"), "Email", "Email"}};
    auto *main = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    // The fields numbered below sfComment are single lines. The loop number serves as table row,
    // grid row and index in Fields at once.
    for (int f = 0; f < TStaffEditor::sfComment; ++f) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(prefix + QLatin1String(person ? defs[f].Person : defs[f].Team));
        QString caption = *defs[f].Caption ? ResourceString(defs[f].Caption) : QString();
        // The table holds the captions of a person; a team replaces these two.
        if (f == TStaffEditor::sfID && !person)
            caption = ResourceString("ID");
        if (f == TStaffEditor::sfSecond && !person)
            caption = ResourceString("Short Description");
        grid->addWidget(new QLabel(caption, this), f, 0);
        grid->addWidget(edit, f, 1);
        Fields[std::size_t(f)] = edit;
        const auto field = TStaffEditor::TField(f);
        // textEdited fires for typing only and not for setText, so neither showFields nor the
        // write-back below leads in here again.
        connect(edit, &QLineEdit::textEdited, this, [this, field, edit](const QString &Text) {
            m_editor.SetField(field, Text);
            // The editor may store something other than what was typed, and the line must then
            // show the stored text. setText puts the cursor at the end of the line, so it is
            // called only when the two differ; otherwise typing in the middle of a word would be
            // disturbed.
            if (edit->text() != m_editor.Field(field))
                edit->setText(m_editor.Field(field));
            updateOk();
        });
    }
    btMail = new QToolButton(this);
    btMail->setObjectName(QStringLiteral("btMail"));
    btMail->setText(QStringLiteral(">"));
    grid->addWidget(btMail, TStaffEditor::sfEMail, 2);
    // The address is taken from the editor as stored, not from the line edit.
    connect(btMail, &QToolButton::clicked, this,
            [this] { StdFunctions().SendMail(m_editor.Field(TStaffEditor::sfEMail)); });
    Comment = new QPlainTextEdit(this);
    Comment->setObjectName(prefix + ResourceString("Comment"));
    grid->addWidget(new QLabel(ResourceString("Comment"), this), TStaffEditor::sfComment, 0);
    grid->addWidget(Comment, TStaffEditor::sfComment, 1);
    // Unlike textEdited on the lines, textChanged also fires for setPlainText, which is why
    // m_showing has to be tested here.
    connect(Comment, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            m_editor.SetField(TStaffEditor::sfComment, Comment->toPlainText());
    });
    cbCustomerRelated = new QCheckBox(ResourceString("Customer related"), this);
    cbCustomerRelated->setObjectName(QStringLiteral("cbCustomerRelated"));
    grid->addWidget(cbCustomerRelated, TStaffEditor::sfComment + 1, 1);
    // toggled fires for setChecked as well, so a change made by showFields is passed over. Only
    // the user's own click reaches the editor.
    connect(cbCustomerRelated, &QCheckBox::toggled, this, [this](bool On) {
        if (m_showing)
            return;
        m_editor.CustomerRelated = On;
        updateOk();
    });

    auto *picture = new QVBoxLayout;
    Image = new QLabel(this);
    Image->setObjectName(prefix + QStringLiteral("Image"));
    Image->setFixedSize(160, 160);
    Image->setFrameShape(QFrame::Box);
    Image->setAlignment(Qt::AlignCenter);
    picture->addWidget(Image);
    auto *pictureButtons = new QHBoxLayout;
    // Caption and Hint arrive as untranslated keys and are looked up here; KV_TR_NOOP at the calls
    // merely marks them for translation.
    const auto pictureButton = [this, pictureButtons](const char *Name, const char *Caption, const char *Hint) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(Name));
        b->setText(ResourceString(Caption));
        b->setToolTip(ResourceString(Hint));
        pictureButtons->addWidget(b);
        return b;
    };
    btViewPicture = pictureButton("btViewPicture", KV_TR_NOOP("View"), KV_TR_NOOP("View selected picture in full size."));
    btSelectPicture = pictureButton("btSelectPicture", "...", KV_TR_NOOP("Select a picture."));
    btDeletePicture = pictureButton("btDeletePicture", "X", KV_TR_NOOP("Delete connection to picture."));
    picture->addLayout(pictureButtons);
    picture->addStretch(1);
    connect(btViewPicture, &QToolButton::clicked, this, &TFormPersonnel::ViewPicture);
    connect(btDeletePicture, &QToolButton::clicked, this, &TFormPersonnel::ClearPicture);
    connect(btSelectPicture, &QToolButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, QString(), QString(),
            ResourceString("All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;"
                           "Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)"));
        // A cancelled dialog gives an empty name, and the present picture stays.
        if (!file.isEmpty())
            SetPictureFile(file);
    });
    auto *body = new QHBoxLayout;
    body->addLayout(grid, 1);
    body->addLayout(picture);
    main->addLayout(body, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btOK = new QPushButton(ResourceString("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setToolTip(ResourceString("Save category informations."));
    btCancel = new QPushButton(ResourceString("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setToolTip(ResourceString("Don't save category informations."));
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    main->addLayout(buttons);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    updateOk();
}

// The editor is emptied first, since showFields fills the widgets, the preview and the button
// states from it.
void TFormPersonnel::ClearFields()
{
    m_editor.ClearFields();
    showFields();
}

void TFormPersonnel::Load(TGridObject &Record)
{
    m_editor.Load(Record);
    showFields();
}

// The widgets are not read here, because each edit has already reached m_editor. A text put into
// Fields by code with setText fires no textEdited and would therefore not be saved.
bool TFormPersonnel::Save(TGridObject &Record) { return m_editor.Save(Record); }

void TFormPersonnel::showFields()
{
    // Without this flag setPlainText would send the comment back to m_editor, and setChecked could
    // run updateOk halfway through the filling.
    m_showing = true;
    for (int f = 0; f < TStaffEditor::sfComment; ++f)
        Fields[std::size_t(f)]->setText(m_editor.Field(TStaffEditor::TField(f)));
    Comment->setPlainText(m_editor.Field(TStaffEditor::sfComment));
    cbCustomerRelated->setChecked(m_editor.CustomerRelated);
    m_showing = false;
    refreshPicture();
    updateOk();
}

// SetEditMode and SetCustomer change m_editor without calling this, so showFields and showEvent
// ask again.
void TFormPersonnel::updateOk()
{
    btOK->setEnabled(m_editor.OkEnabled());
    cbCustomerRelated->setEnabled(m_editor.CustomerRelatedEditable());
}

QImage TFormPersonnel::ReadPicture(const QString &FileName)
{
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile())
        return {};
    // Only the part after the last dot counts, in any case: "plan.v2.WMF" gives "wmf". The content
    // is not looked at.
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    if (suffix == QLatin1String("emf") || suffix == QLatin1String("wmf")) {
        // Metafiles are not decoded: a placeholder stands for them.
        QImage placeholder(64, 64, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it must be filled before anything is drawn on it.
        placeholder.fill(Qt::white);
        QPainter painter(&placeholder);
        // With the default pen of one pixel the outline reaches one pixel beyond the given width
        // and height. 63 therefore puts the right and bottom lines on pixel 63, the last of the
        // 64.
        painter.drawRect(0, 0, 63, 63);
        painter.drawText(placeholder.rect(), Qt::AlignCenter, suffix.toUpper());
        return placeholder;
    }
    QImageReader reader(FileName);
    // Must be set before read. The limit counts the decoded image and not the file: 5000 x 5000
    // pixels at 4 bytes need about 95 MB, so even a small compressed file of that size gives a
    // null image.
    reader.setAllocationLimit(PictureAllocationLimitMB);
    return reader.read();
}

// The name has to be stored first, because refreshPicture reads it back from the editor.
void TFormPersonnel::SetPictureFile(const QString &FileName)
{
    m_editor.SetField(TStaffEditor::sfPicture, FileName);
    refreshPicture();
}

void TFormPersonnel::ClearPicture()
{
    m_editor.SetField(TStaffEditor::sfPicture, QString());
    refreshPicture();
}

void TFormPersonnel::refreshPicture()
{
    const QImage picture = ReadPicture(m_editor.Field(TStaffEditor::sfPicture));
    // The picture is fitted into the 160 x 160 label with its proportions kept: 800 x 400 becomes
    // 160 x 80, and a smaller picture is enlarged. An empty pixmap clears what was shown before.
    Image->setPixmap(picture.isNull() ? QPixmap()
                                      : QPixmap::fromImage(picture.scaled(Image->size(), Qt::KeepAspectRatio)));
    btViewPicture->setEnabled(!picture.isNull());
    btDeletePicture->setEnabled(!picture.isNull());
}

void TFormPersonnel::ViewPicture()
{
    // Read again in full, as the label keeps only the scaled copy. The file may have gone since
    // the preview, which the null test below catches.
    const QImage picture = ReadPicture(m_editor.Field(TStaffEditor::sfPicture));
    if (picture.isNull())
        return;
    TPersonnelPictureForm viewer(picture, this);
    viewer.exec();
}

void TFormPersonnel::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // Cleared on showing, so that a paging request from an earlier run is not taken for one of
    // this run.
    m_editor.NavigationRequest = 0;
    const bool adding = m_editor.Mode == TFormMode::fmAdd;
    // The ID can be typed only while adding. In the other modes its line is disabled and could not
    // take the focus, so the name gets it.
    Fields[TStaffEditor::sfID]->setEnabled(adding);
    (adding ? Fields[TStaffEditor::sfID] : Fields[TStaffEditor::sfName])->setFocus();
    updateOk();
}

// Page Down leaves 1 and Page Up 2 in NavigationRequest before accept closes the window. With OK
// disabled the window stays open, but the key is used up all the same. While the comment has the
// focus, both keys keep their usual meaning there.
void TFormPersonnel::keyPressEvent(QKeyEvent *Event)
{
    const bool page = Event->key() == Qt::Key_PageDown || Event->key() == Qt::Key_PageUp;
    if (page && !Comment->hasFocus()) {
        m_editor.NavigationRequest = Event->key() == Qt::Key_PageDown ? 1 : 2;
        if (btOK->isEnabled())
            accept();
        return;
    }
    TDialogMainBase::keyPressEvent(Event);
}

// --- Picture viewer -----------------------------------------------------------------------------------

TPersonnelPictureForm::TPersonnelPictureForm(const QImage &Picture, QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("PersonnelPictureForm"));
    setWindowTitle(ResourceString("Personnel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(this);
    label->setPixmap(QPixmap::fromImage(Picture));
    // Clicks go past the label to the dialog itself, whose mousePressEvent closes it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label);
    // Matches the label exactly, because the layout was given no margins.
    setFixedSize(Picture.size());
}

void TPersonnelPictureForm::mousePressEvent(QMouseEvent *) { accept(); }

// --- Picker -------------------------------------------------------------------------------------------

TFormPersons::TFormPersons(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormPersons"), Owner)
{
    setWindowTitle(ResourceString("Personnel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    FramePersons = new TFramePersons(this);
    layout->addWidget(FramePersons);
    connect(FramePersons->lvList, &QTreeWidget::itemSelectionChanged, this, &TFormPersons::selectCaption);
    resize(420, 360);
}

void TFormPersons::SetPersonList(TBaseList *List)
{
    FramePersons->SetList(List);
    FramePersons->Reload();
    // Comes after Reload, since the new rows may leave another selection than before.
    selectCaption();
}

void TFormPersons::SetSelectionMode()
{
    FramePersons->SetupAsPicker(true);
    selectCaption();
}

void TFormPersons::SetHeader(const QString &Text) { FramePersons->pnHeader->setText(Text); }

void TFormPersons::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    selectCaption();
}

// The caption follows the selection: with no row selected the button reads "None", so pressing it
// reads as choosing nobody.
void TFormPersons::selectCaption()
{
    FramePersons->btnSelection->setText(FramePersons->GetSelectedCount() > 0 ? ResourceString("Select")
                                                                              : ResourceString("None"));
}

} // namespace kv
