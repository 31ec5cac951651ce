/*
 * Edits one digitizer profile and lets the user try it on the running digitizer. LoadProfile
 * copies a profile into the controls and FillProfile reads them back; combo box positions are the
 * stored values, so the item order is part of the data. The flag m_loading marks changes made by
 * code, so that they neither turn the flow control into "User defined" nor restart the digitizer.
 * Initialize starts the digitizer with the values shown, and a timer displays its state and last
 * packet. The dialog's values reach the stored profile only through SaveProfile.
 */
#include "app/cad/digitizer/FrmDigitizerSettings.h"

#include "app/cad/digitizer/Digitizer.h"
#include "app/cad/digitizer/DigitizerIndicator.h"
#include "app/cad/engine/EngineState.h"
#include "persistence/settings/SystemSettings.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {
// Positions in the port list behind the eight COM entries, which take 0 to 7. FillProfile casts
// the same positions straight to TComPort.
enum { PortTabCon = 8, PortWinTab = 9 };
// Positions in the flow control list; the order must match the texts given to DigiSet_FlowControl.
enum { FlowRtsCts = 0, FlowDtrDsr = 1, FlowXonXoff = 2, FlowUser = 3 };

QComboBox *box(QWidget *Parent, const char *Name, const QStringList &Items)
{
    auto *combo = new QComboBox(Parent);
    combo->setObjectName(QLatin1String(Name));
    combo->addItems(Items);
    return combo;
}

QLineEdit *display(QWidget *Parent, const char *Name)
{
    auto *edit = new QLineEdit(Parent);
    edit->setObjectName(QLatin1String(Name));
    edit->setReadOnly(true);
    return edit;
}

QStringList texts(std::initializer_list<const char *> Items)
{
    QStringList list;
    for (const char *item : Items)
        list << ResourceString(item);
    return list;
}
} // namespace

// Builds the pages, then connects the signals, and loads a default profile last, so that the
// controls agree with each other before the dialog is shown. EditProfile or SetNewProfileMode then
// picks what is worked on.
TFrDigitizerSettings::TFrDigitizerSettings(TSystemSettings &System, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FrDigitizerSettings"), Owner), m_system(System)
{
    setWindowTitle(ResourceString("Digitizer settings"));
    auto *column = new QVBoxLayout(this);
    auto *top = new QFormLayout;
    DigiSet_Number = new QSpinBox(this);
    DigiSet_Number->setObjectName(QStringLiteral("DigiSet_Number"));
    DigiSet_Number->setRange(0, 99);
    // The number is the profile's index in the list and is set by code alone: from the list for an
    // existing profile, from the list's count for a new one.
    DigiSet_Number->setReadOnly(true);
    DigiSet_Number->setButtonSymbols(QAbstractSpinBox::NoButtons);
    DigiSet_Number->setToolTip(ResourceString("Digitizer profile ID-number"));
    DigiSet_Number->setFixedWidth(40);
    top->addRow(ResourceString("ID"), DigiSet_Number);
    auto *nameRow = new QHBoxLayout;
    DigiSet_Name = new QLineEdit(this);
    DigiSet_Name->setObjectName(QStringLiteral("DigiSet_Name"));
    DigiSet_Name->setToolTip(ResourceString("Digitizer profile name (dobble-click to select a standard digitizer profile)"));
    DigiSet_Name->installEventFilter(this);
    sbStandardProfiles = new QToolButton(this);
    sbStandardProfiles->setObjectName(QStringLiteral("sbStandardProfiles"));
    sbStandardProfiles->setText(QStringLiteral("..."));
    sbStandardProfiles->setToolTip(ResourceString("Get a standard digitizer profile"));
    nameRow->addWidget(DigiSet_Name);
    nameRow->addWidget(sbStandardProfiles);
    top->addRow(ResourceString("Name"), nameRow);
    column->addLayout(top);

    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    column->addWidget(Pages, 1);

    // General.
    tsGeneral = new QWidget(Pages);
    tsGeneral->setObjectName(QStringLiteral("tsGeneral"));
    auto *general = new QGridLayout(tsGeneral);
    QStringList ports;
    for (int i = 1; i <= 8; ++i)
        ports << QStringLiteral("COM %1").arg(i);
    // These two must come right after COM 8, so that they get positions 8 and 9.
    ports << QStringLiteral("TabCon") << QStringLiteral("WinTab");
    DigiSet_CommPort = box(tsGeneral, "DigiSet_CommPort", ports);
    DigiSet_CommPort->setToolTip(ResourceString("Select \"TabCon\" Driver or Communication port"));
    // Same rates in the same order as the port's table, since only the position is stored: "9600"
    // is position 6 and is opened as BaudRates[6].
    DigiSet_BaudRate = box(tsGeneral, "DigiSet_BaudRate",
                           {"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400", "56000", "57600", "115200"});
    // A profile with 1.5 stop bits can be edited and stored, but SerialSettingsOf gives no
    // settings for it and the serial port does not open.
    DigiSet_StopBits = box(tsGeneral, "DigiSet_StopBits", {"1", "1.5", "2"});
    DigiSet_DataBits = box(tsGeneral, "DigiSet_DataBits", {"5", "6", "7", "8"});
    DigiSet_Parity = box(tsGeneral, "DigiSet_Parity", texts({KV_TR_NOOP("None"), KV_TR_NOOP("Odd"), KV_TR_NOOP("Even"), KV_TR_NOOP("Mark"), KV_TR_NOOP("Space")}));
    DigiSet_FlowControl =
        box(tsGeneral, "DigiSet_FlowControl", texts({KV_TR_NOOP("Hardware (Rts/Cts)"), KV_TR_NOOP("Hardware (Dtr/Dsr)"), KV_TR_NOOP("Software (Xon/Xoff)"), KV_TR_NOOP("User defined")}));
    // The position is cast to TProtocol, so an entry can be added or moved only together with the
    // enum.
    DigiSet_Protocol = box(tsGeneral, "DigiSet_Protocol",
                           {"Bit Pad 1/2,  ASCII", "Bit Pad 1/2,  Binary", "HDG Series,  ASCII", "MM Series,  ASCII", "MM Series,  Binary",
                            "Microgrid/UIOF,  ASCII", "Microgrid/UIOF,  Binary", "Calcomp,  ASCII 1", "Calcomp,  ASCII 2",
                            "Calcomp,  ASCII 3", "Calcomp,  Binary", "GTCO,  ASCII", "GTCO,  Binary"});
    DigiSet_Init = new QLineEdit(tsGeneral);
    DigiSet_Init->setObjectName(QStringLiteral("DigiSet_Init"));
    // Eleven entries, positions 0 to 10, which is the range LoadProfile clamps to.
    DigiSet_Resolution = box(tsGeneral, "DigiSet_Resolution",
                             {"100 lpi", "127 lpi", "200 lpi", "254 lpi", "400 lpi", "500 lpi", "508 lpi", "800 lpi", "1000 lpi", "1016 lpi", "1270 lpi"});
    DigiSet_Height = new QSpinBox(tsGeneral);
    DigiSet_Height->setObjectName(QStringLiteral("DigiSet_Height"));
    DigiSet_Width = new QSpinBox(tsGeneral);
    DigiSet_Width->setObjectName(QStringLiteral("DigiSet_Width"));
    // The spin boxes clamp what they are given: a profile with a height of 50 mm is shown as 100,
    // and 100 is what FillProfile then hands back.
    for (QSpinBox *size : {DigiSet_Height, DigiSet_Width})
        size->setRange(100, 2000);
    DigiSet_Height->setValue(305);
    DigiSet_Width->setValue(457);
    DigiSet_MakeName = display(tsGeneral, "DigiSet_MakeName");
    DigiSet_ModelName = display(tsGeneral, "DigiSet_ModelName");
    DigiSet_InterfaceName = display(tsGeneral, "DigiSet_InterfaceName");
    const auto label = [this](const QString &Text) { return new QLabel(Text, tsGeneral); };
    lbBaudRate = label(ResourceString("Baud Rate"));
    lbStopBits = label(ResourceString("Stop Bits"));
    lbDataBits = label(ResourceString("Data Bits"));
    lbParity = label(ResourceString("Parity"));
    lbProtocol = label(ResourceString("Protocol"));
    lbInit = label(ResourceString("Initialization"));
    lbFlowControl = label(ResourceString("Flow Control"));
    lbResolution = label(ResourceString("Resolution"));
    // The second widget of a pair is added with row++, so label and control share a row and the
    // counter then moves on.
    int row = 0;
    general->addWidget(label(ResourceString("Com Port")), row, 0);
    general->addWidget(DigiSet_CommPort, row++, 1);
    for (auto [l, w] : std::initializer_list<std::pair<QLabel *, QWidget *>>{
             {lbBaudRate, DigiSet_BaudRate}, {lbStopBits, DigiSet_StopBits}, {lbDataBits, DigiSet_DataBits}, {lbParity, DigiSet_Parity}}) {
        general->addWidget(l, row, 0);
        general->addWidget(w, row++, 1);
    }
    // Protocol, initialisation and flow control share their rows with the drivers' make, model and
    // interface, which replace them for TabCon and WinTab.
    for (auto [l, a, b] : std::initializer_list<std::tuple<QLabel *, QWidget *, QWidget *>>{
             {lbProtocol, DigiSet_Protocol, DigiSet_MakeName},
             {lbInit, DigiSet_Init, DigiSet_ModelName},
             {lbFlowControl, DigiSet_FlowControl, DigiSet_InterfaceName}}) {
        general->addWidget(l, row, 0);
        general->addWidget(a, row, 1);
        general->addWidget(b, row++, 1);
    }
    general->addWidget(lbResolution, row, 0);
    general->addWidget(DigiSet_Resolution, row++, 1);
    general->addWidget(label(ResourceString("Height (mm)")), row, 0);
    general->addWidget(DigiSet_Height, row++, 1);
    general->addWidget(label(ResourceString("Width (mm)")), row, 0);
    general->addWidget(DigiSet_Width, row++, 1);
    // An empty last row takes the spare height and keeps the others together at the top.
    general->setRowStretch(row, 1);
    Pages->addTab(tsGeneral, ResourceString("General"));

    // Advanced.
    tsAdvanced = new QWidget(Pages);
    tsAdvanced->setObjectName(QStringLiteral("tsAdvanced"));
    auto *advanced = new QFormLayout(tsAdvanced);
    DigiSet_CtsOutput = new QCheckBox(ResourceString("Cts output flow control"), tsAdvanced);
    DigiSet_CtsOutput->setObjectName(QStringLiteral("DigiSet_CtsOutput"));
    DigiSet_DsrOutput = new QCheckBox(ResourceString("Dsr output flow control"), tsAdvanced);
    DigiSet_DsrOutput->setObjectName(QStringLiteral("DigiSet_DsrOutput"));
    DigiSet_XonXoffOutput = new QCheckBox(ResourceString("Xon/Xoff output flow control"), tsAdvanced);
    DigiSet_XonXoffOutput->setObjectName(QStringLiteral("DigiSet_XonXoffOutput"));
    DigiSet_XonXoffInput = new QCheckBox(ResourceString("Xon/Xoff input flow control"), tsAdvanced);
    DigiSet_XonXoffInput->setObjectName(QStringLiteral("DigiSet_XonXoffInput"));
    DigiSet_RtsInput = box(tsAdvanced, "DigiSet_RtsInput", texts({KV_TR_NOOP("Disable"), KV_TR_NOOP("Enable"), KV_TR_NOOP("Handshake"), KV_TR_NOOP("Toggle")}));
    DigiSet_DtrInput = box(tsAdvanced, "DigiSet_DtrInput", texts({KV_TR_NOOP("Disable"), KV_TR_NOOP("Enable"), KV_TR_NOOP("Handshake")}));
    // Touching one of these by hand departs from the preset, so the flow control list has to stop
    // naming it.
    for (QCheckBox *check : {DigiSet_CtsOutput, DigiSet_DsrOutput, DigiSet_XonXoffOutput, DigiSet_XonXoffInput}) {
        advanced->addRow(check);
        connect(check, &QCheckBox::toggled, this, &TFrDigitizerSettings::userDefinedFlow);
    }
    advanced->addRow(ResourceString("Rts input flow control"), DigiSet_RtsInput);
    advanced->addRow(ResourceString("Dtr input flow control"), DigiSet_DtrInput);
    for (QComboBox *combo : {DigiSet_RtsInput, DigiSet_DtrInput})
        connect(combo, &QComboBox::currentIndexChanged, this, &TFrDigitizerSettings::userDefinedFlow);
    Pages->addTab(tsAdvanced, ResourceString("Advanced"));

    // Test.
    tsTest = new QWidget(Pages);
    tsTest->setObjectName(QStringLiteral("tsTest"));
    auto *testColumn = new QVBoxLayout(tsTest);
    auto *trial = new QGroupBox(ResourceString("Test of the digitizer settings"), tsTest);
    auto *trialLayout = new QGridLayout(trial);
    auto *sends = new QLabel(ResourceString("Sends information from general and advanced tab-sheet to the selected com-port."), trial);
    sends->setWordWrap(true);
    trialLayout->addWidget(sends, 0, 0, 1, 3);
    btnInitialize = new QPushButton(ResourceString("Initialize"), trial);
    btnInitialize->setObjectName(QStringLiteral("btn_DigiSet_Initialize"));
    btnClose = new QPushButton(ResourceString("Close"), trial);
    btnClose->setObjectName(QStringLiteral("btn_DigiSet_Close"));
    btnClose->setToolTip(ResourceString("Close the selected digitizer profile"));
    btnClose->hide();
    DigitizerOnOff = new QLabel(trial);
    DigitizerOnOff->setObjectName(QStringLiteral("DigitizerOnOff"));
    trialLayout->addWidget(btnInitialize, 1, 0);
    trialLayout->addWidget(btnClose, 1, 1);
    trialLayout->addWidget(DigitizerOnOff, 1, 2);
    DigiSet_SensitivityTrackBar = new QSlider(Qt::Horizontal, trial);
    DigiSet_SensitivityTrackBar->setObjectName(QStringLiteral("DigiSet_SensitivityTrackBar"));
    DigiSet_SensitivityTrackBar->setRange(1, 9);
    // Set before the slider is connected, so building the dialog does not write to the engine's
    // sensitivity.
    DigiSet_SensitivityTrackBar->setValue(5);
    DigiSet_SensitivityTrackBar->setToolTip(ResourceString("Set sensitivity of digitizer mouse movements."));
    trialLayout->addWidget(DigiSet_SensitivityTrackBar, 2, 0, 1, 3);
    TestX = display(trial, "TestX");
    TestY = display(trial, "TestY");
    TestFlags = display(trial, "TestFlags");
    trialLayout->addWidget(new QLabel(ResourceString("X-value (cm)"), trial), 3, 0);
    trialLayout->addWidget(TestX, 3, 1);
    trialLayout->addWidget(new QLabel(ResourceString("Y-value (cm)"), trial), 4, 0);
    trialLayout->addWidget(TestY, 4, 1);
    trialLayout->addWidget(new QLabel(ResourceString("Button"), trial), 5, 0);
    trialLayout->addWidget(TestFlags, 5, 1);
    testColumn->addWidget(trial);
    testColumn->addStretch();
    Pages->addTab(tsTest, ResourceString("Test"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setToolTip(ResourceString("Save object"));
    btnOK->setEnabled(false);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    column->addLayout(buttons);

    m_standardMenu = new QMenu(this);
    m_standardMenu->setObjectName(QStringLiteral("pmStandardProfiles"));
    // The menu is filled once, here; without a list of standard profiles it stays empty.
    if (TDigitizerProfileList *standard = m_system.GetDefaulProfiles())
        for (int i = 0; i < standard->Count(); ++i) {
            const QString name = standard->GetItem(i)->GetName();
            // "&&": no accelerator, so the caption stays the profile's name.
            QAction *item = m_standardMenu->addAction(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
            // Keeps the plain name for the lookup, since the caption may differ from it: "A&B" has
            // the caption "A&&B" but is found as "A&B".
            item->setData(name);
        }
    // The profile is looked up by name when the item is chosen, so no pointer into the list is
    // kept, and a name that is gone does nothing. Passing false leaves the ID alone: the
    // standard's values go into the profile being edited.
    connect(m_standardMenu, &QMenu::triggered, this, [this](QAction *Item) {
        if (TDigitizerProfileList *standard = m_system.GetDefaulProfiles())
            if (TDigitizerProfile *profile = standard->GetItemName(Item->data().toString()))
                LoadProfile(*profile, false);
    });

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TFrDigitizerSettings::RefreshActivity);
    // The timer starts here and not in showEvent, so RefreshActivity must work before the dialog
    // is visible too.
    Timer1->start();

    connect(sbStandardProfiles, &QToolButton::clicked, this, &TFrDigitizerSettings::ShowStandardProfiles);
    connect(DigiSet_Name, &QLineEdit::textChanged, this, &TFrDigitizerSettings::updateOK);
    connect(DigiSet_Number, &QSpinBox::valueChanged, this, &TFrDigitizerSettings::updateOK);
    // activated comes only from the user's own choice. setCurrentIndex in LoadProfile does not
    // raise it, so loading a profile does not overwrite its advanced flags with a preset.
    connect(DigiSet_FlowControl, &QComboBox::activated, this, &TFrDigitizerSettings::DigiSet_FlowControlChange);
    connect(DigiSet_CommPort, &QComboBox::activated, this, &TFrDigitizerSettings::DigiSet_CommPortChange);
    connect(btnInitialize, &QPushButton::clicked, this, &TFrDigitizerSettings::Initialize);
    connect(btnClose, &QPushButton::clicked, this, &TFrDigitizerSettings::CloseDigitizer);
    // valueChanged also fires when LoadProfile moves the slider, so showing a profile with another
    // sensitivity changes the engine's value at once, before anything is saved. The slider's range
    // of 1 to 9 fits the byte.
    connect(DigiSet_SensitivityTrackBar, &QSlider::valueChanged, this,
            [](int Value) { CAD_Engine().Digitizer.Sensitivity = std::uint8_t(Value); });
    // Only ends the dialog with its result; storing the values takes a SaveProfile call.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    TDigitizerProfile fresh;
    fresh.SetHeight(305);
    fresh.SetWidth(457);
    // Equals the slider's starting value, so loading it raises no valueChanged.
    fresh.SetSensitivity(5);
    // LoadProfile restores the flag it found, and only a flag that was already set makes it skip
    // the restart. Without this line, opening the dialog would restart the digitizer with the
    // default values.
    m_loading = true;
    LoadProfile(fresh, false);
    m_loading = false;
}

TFrDigitizerSettings::~TFrDigitizerSettings() = default;

// Switching the mode off leaves the test page as it is; EditProfile decides anew whether it shows.
// The ID of the new profile is set when the dialog is shown.
void TFrDigitizerSettings::SetNewProfileMode(bool On)
{
    m_newProfile = On;
    if (On)
        Pages->setTabVisible(Pages->indexOf(tsTest), false);
}

// Outside a running load this also restarts the digitizer with the profile, through LoadProfile. A
// missing list or an index outside it returns false with the dialog unchanged.
bool TFrDigitizerSettings::EditProfile(int Index)
{
    TDigitizerProfileList *profiles = m_system.GetDigitizerProfiles();
    if (!profiles || Index < 0 || Index >= profiles->Count())
        return false;
    m_newProfile = false;
    // Only the active profile gets the test page.
    Pages->setTabVisible(Pages->indexOf(tsTest), profiles->ActiveIndex() == Index);
    // Passing true sets the ID before the restart, where Initialize needs it to find the stored
    // profile.
    LoadProfile(*profiles->GetItem(Index), true);
    DigiSet_Number->setValue(Index);
    return true;
}

// Called outside the set-up, a load ends in Initialize, so the digitizer runs with the loaded
// values without a press of the button.
void TFrDigitizerSettings::LoadProfile(const TDigitizerProfile &Profile, bool SetNumber)
{
    // The flag is put back to what it was rather than cleared, so that a load inside another
    // guarded step does not end that step's protection.
    const bool was = m_loading;
    m_loading = true;
    if (SetNumber) {
        TDigitizerProfileList *profiles = m_system.GetDigitizerProfiles();
        // The match is by address, not by content, so Profile must be the list's own object; for a
        // copy or a standard profile the ID stays as it was.
        for (int i = 0; profiles && i < profiles->Count(); ++i)
            if (profiles->GetItem(i) == &Profile)
                DigiSet_Number->setValue(i);
    }
    DigiSet_Name->setText(Profile.GetName());
    DigiSet_CommPort->setCurrentIndex(int(Profile.GetPort()));
    DigiSet_BaudRate->setCurrentIndex(int(Profile.GetBaudRate()));
    DigiSet_StopBits->setCurrentIndex(int(Profile.GetStopBits()));
    DigiSet_DataBits->setCurrentIndex(int(Profile.GetDataBits()));
    DigiSet_Parity->setCurrentIndex(int(Profile.GetParityBits()));
    // The stored number may lie outside the list, so it is clamped: a 7 is shown as position 3,
    // "User defined".
    DigiSet_FlowControl->setCurrentIndex(std::clamp(Profile.GetFlowControl(), 0, 3));
    DigiSet_Protocol->setCurrentIndex(int(Profile.GetProtocol()));
    DigiSet_Init->setText(Profile.GetInitStr());
    DigiSet_Resolution->setCurrentIndex(std::clamp(Profile.GetResolution(), 0, 10));
    DigiSet_Height->setValue(Profile.GetHeight());
    DigiSet_Width->setValue(Profile.GetWidth());
    // A changed check box raises toggled, which userDefinedFlow ignores while m_loading is set, so
    // the flow control shown stays the profile's.
    DigiSet_CtsOutput->setChecked(Profile.GetOutCtsFlow());
    DigiSet_DsrOutput->setChecked(Profile.GetOutDsrFlow());
    DigiSet_XonXoffOutput->setChecked(Profile.GetXonXoffOut());
    DigiSet_XonXoffInput->setChecked(Profile.GetXonXoffIn());
    DigiSet_RtsInput->setCurrentIndex(int(Profile.GetControlRts()));
    DigiSet_DtrInput->setCurrentIndex(int(Profile.GetControlDtr()));
    DigiSet_SensitivityTrackBar->setValue(std::clamp(Profile.GetSensitivity(), 1, 9));
    m_loading = was;
    // The layout follows the port at once; the running digitizer restarts only outside the set-up.
    if (!m_loading)
        DigiSet_CommPortChange();
    else
        showPortLayout();
}

// The counterpart of LoadProfile. It writes just what the dialog shows and leaves the rest of
// Profile alone, so callers copy the stored profile first when they need its other values. A field
// added to one of the two methods belongs in the other as well.
void TFrDigitizerSettings::FillProfile(TDigitizerProfile &Profile) const
{
    Profile.SetName(DigiSet_Name->text());
    Profile.SetPort(TComPort(DigiSet_CommPort->currentIndex()));
    Profile.SetBaudRate(TBaudRate(DigiSet_BaudRate->currentIndex()));
    Profile.SetStopBits(TStopBits(DigiSet_StopBits->currentIndex()));
    Profile.SetDataBits(TDataBits(DigiSet_DataBits->currentIndex()));
    Profile.SetParityBits(TParityBits(DigiSet_Parity->currentIndex()));
    Profile.SetFlowControl(DigiSet_FlowControl->currentIndex());
    Profile.SetProtocol(TProtocol(DigiSet_Protocol->currentIndex()));
    Profile.SetInitStr(DigiSet_Init->text());
    Profile.SetResolution(DigiSet_Resolution->currentIndex());
    Profile.SetHeight(DigiSet_Height->value());
    Profile.SetWidth(DigiSet_Width->value());
    Profile.SetOutCtsFlow(DigiSet_CtsOutput->isChecked());
    Profile.SetOutDsrFlow(DigiSet_DsrOutput->isChecked());
    Profile.SetXonXoffOut(DigiSet_XonXoffOutput->isChecked());
    Profile.SetXonXoffIn(DigiSet_XonXoffInput->isChecked());
    Profile.SetControlRts(TRtsControl(DigiSet_RtsInput->currentIndex()));
    Profile.SetControlDtr(TDtrControl(DigiSet_DtrInput->currentIndex()));
    Profile.SetSensitivity(DigiSet_SensitivityTrackBar->value());
}

// With no profile under the shown ID it returns false and changes nothing. Store decides whether
// the settings are also written or only changed in memory.
bool TFrDigitizerSettings::SaveProfile(bool Store)
{
    TDigitizerProfile *profile = m_system.GetDigitizerProfile(DigiSet_Number->value());
    if (!profile)
        return false;
    // The active flag and the button assignment are not this dialog's.
    TDigitizerProfile shown;
    shown.Assign(*profile);
    FillProfile(shown);
    // The copy is completed first, so the stored profile takes the new values in a single step.
    profile->Assign(shown);
    if (Store) {
        try {
            // The profile in memory already has the new values here, so a failed write returns
            // false without taking them back.
            m_system.Save();
        } catch (const Exception &Error) {
            ShowErrorBox(Error.Message());
            return false;
        }
    }
    return true;
}

void TFrDigitizerSettings::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    RefreshActivity();
    if (m_newProfile) {
        TDigitizerProfileList *profiles = m_system.GetDigitizerProfiles();
        // With three profiles, indexes 0 to 2, the new one is shown as 3, the index it gets when
        // appended. It is worked out at each showing, since the list may have changed in between.
        DigiSet_Number->setValue(profiles ? profiles->Count() : 0);
    }
    updateOK();
}

// A profile without a name cannot be confirmed. Runs on each change of the name or the ID and at
// each showing.
void TFrDigitizerSettings::updateOK() { btnOK->setEnabled(!DigiSet_Name->text().isEmpty()); }

bool TFrDigitizerSettings::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == DigiSet_Name && Event->type() == QEvent::MouseButtonDblClick) {
        ShowStandardProfiles();
        // Consumed, so the line edit does not also select the word under the double click.
        return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

// popup returns at once; the choice arrives later through the menu's triggered signal.
void TFrDigitizerSettings::ShowStandardProfiles() { m_standardMenu->popup(QCursor::pos()); }

// Spreads the chosen preset over the advanced controls. "User defined" matches none of the
// branches and leaves them as they are.
void TFrDigitizerSettings::DigiSet_FlowControlChange()
{
    const bool was = m_loading;
    m_loading = true;
    const int preset = DigiSet_FlowControl->currentIndex();
    // One value serves both Xon/Xoff directions, so a preset cannot set them apart.
    const auto set = [this](int Rts, int Dtr, bool Cts, bool Dsr, bool Xon) {
        DigiSet_RtsInput->setCurrentIndex(Rts);
        DigiSet_DtrInput->setCurrentIndex(Dtr);
        DigiSet_CtsOutput->setChecked(Cts);
        DigiSet_DsrOutput->setChecked(Dsr);
        DigiSet_XonXoffOutput->setChecked(Xon);
        DigiSet_XonXoffInput->setChecked(Xon);
    };
    // Traced through SerialSettingsOf, this preset gives HardwareControl, by the CTS flag and the
    // RTS handshake alike. The DTR/DSR preset gives NoFlowControl with the DTR line on, and
    // Xon/Xoff gives SoftwareControl.
    if (preset == FlowRtsCts)
        set(int(TRtsControl::rtsHandshake), int(TDtrControl::dtrDisable), true, false, false);
    else if (preset == FlowDtrDsr)
        set(int(TRtsControl::rtsDisable), int(TDtrControl::dtrEnable), false, true, false);
    else if (preset == FlowXonXoff)
        set(int(TRtsControl::rtsDisable), int(TDtrControl::dtrDisable), false, false, true);
    // The advanced controls' own changes would have made it "User defined": the preset again.
    DigiSet_FlowControl->setCurrentIndex(preset);
    m_loading = was;
}

// Without the test, loading a profile or applying a preset would replace its flow control through
// the controls it sets. The change made here raises no activated signal, so no preset runs in
// answer.
void TFrDigitizerSettings::userDefinedFlow()
{
    if (!m_loading)
        DigiSet_FlowControl->setCurrentIndex(FlowUser);
}

void TFrDigitizerSettings::showDriverInfo(int Port)
{
    TDigitizerInputState &s = CAD_DigitizerInput();
    // The fields are reset first, so a serial port or a missing driver does not leave the previous
    // tablet's names standing.
    DigiSet_MakeName->setText(QString());
    DigiSet_ModelName->setText(QStringLiteral(" -"));
    DigiSet_InterfaceName->setText(QStringLiteral(" -"));
    if (Port == PortTabCon) {
        const bool ready = s.TabConTablet && s.TabConTablet->DriverReady();
        DigiSet_MakeName->setText(ready ? ResourceString(" No Tablet connected ...") : ResourceString(" No TabCon Driver found ..."));
    } else if (Port == PortWinTab) {
        TWinTab32_Tablet *tablet = s.WinTab32Tablet.get();
        // The order matters: the tablet is asked for its make, model and size only once it exists,
        // its driver is ready and the device is open.
        if (!tablet || !tablet->DriverReady()) {
            DigiSet_MakeName->setText(ResourceString(" No WinTab32 Driver found ..."));
        } else if (!tablet->DeviceOpen()) {
            DigiSet_MakeName->setText(ResourceString(" No Tablet connected ..."));
        } else {
            DigiSet_InterfaceName->setText(ResourceString("Resolution: %1 lpi  ").arg(QString::number(tablet->Get_TabletResolutionLPI())));
            DigiSet_MakeName->setText(tablet->Get_TabletMake());
            DigiSet_ModelName->setText(tablet->Get_TabletModel());
            // A tablet that reports no size leaves the profile's own. A reported one replaces it
            // in the spin box, within 100 to 2000, and is saved with the profile.
            if (tablet->Get_TabletHeight() > 0)
                DigiSet_Height->setValue(tablet->Get_TabletHeight());
            if (tablet->Get_TabletWidth() > 0)
                DigiSet_Width->setValue(tablet->Get_TabletWidth());
        }
    }
}

// Initialize comes first, so that the driver information filled in by showPortLayout is that of
// the tablet state after the restart.
void TFrDigitizerSettings::DigiSet_CommPortChange()
{
    Initialize();
    showPortLayout();
}

void TFrDigitizerSettings::showPortLayout()
{
    const int port = DigiSet_CommPort->currentIndex();
    // Positions 0 to 7 are the COM ports; 8, 9 and the -1 of an empty selection take the drivers'
    // layout.
    const bool serial = port >= 0 && port <= 7;
    for (QWidget *w : std::initializer_list<QWidget *>{DigiSet_BaudRate, lbBaudRate, DigiSet_StopBits, lbStopBits, DigiSet_DataBits, lbDataBits,
                                                       DigiSet_Parity, lbParity, DigiSet_Resolution, lbResolution, DigiSet_Protocol,
                                                       DigiSet_Init, DigiSet_FlowControl})
        w->setVisible(serial);
    for (QWidget *w : std::initializer_list<QWidget *>{DigiSet_MakeName, DigiSet_ModelName, DigiSet_InterfaceName})
        w->setVisible(!serial);
    // Hiding does not clear anything: FillProfile still reads the hidden controls, so the serial
    // settings survive a change to a tablet driver and back.
    Pages->setTabVisible(Pages->indexOf(tsAdvanced), serial);
    lbProtocol->setText(serial ? ResourceString("Protocol") : ResourceString("Make"));
    lbInit->setText(serial ? ResourceString("Initialization") : ResourceString("Model"));
    lbFlowControl->setText(serial ? ResourceString("Flow Control") : ResourceString("Interface"));
    showDriverInfo(port);
}

void TFrDigitizerSettings::Initialize()
{
    // The test page promises the shown values: they go to the port, not the stored profile's.
    TDigitizerProfile shown;
    // The stored profile supplies what the dialog does not show, such as the button codes. The ID
    // of a new profile equals the count and has no entry yet, so a default profile is the base
    // there.
    if (TDigitizerProfile *stored = m_system.GetDigitizerProfiles() && DigiSet_Number->value() < m_system.GetDigitizerProfiles()->Count()
                                        ? m_system.GetDigitizerProfiles()->GetItem(DigiSet_Number->value())
                                        : nullptr)
        shown.Assign(*stored);
    FillProfile(shown);
    // The running digitizer is switched off before the shown settings are applied, with the same
    // call CloseDigitizer makes.
    SwitchDigitizer(0);
    ApplyDigitizerProfile(shown);
    SwitchDigitizerWith(shown);
    SwitchDigitizer(0);
    SwitchDigitizerWith(shown);
    // Shows the outcome at once instead of at the next half-second tick.
    RefreshActivity();
}

void TFrDigitizerSettings::CloseDigitizer()
{
    SwitchDigitizer(0);
    RefreshActivity();
}

void TFrDigitizerSettings::RefreshActivity()
{
    const int image = DigitizerOpen() ? 1 : 0;
    DigitizerOnOff->setPixmap(TDigitizerIndicator::Picture(image));
    // Keeps the picture's number next to the pixmap, where it can be read back as a property.
    DigitizerOnOff->setProperty("Image", image);
    const TDigitizerInputState &s = CAD_DigitizerInput();
    if (s.CAD_DigitizerPacketCount > 0) {
        // The newest packet sits at the count less one. An X of 6350 is 5 inches and shows as
        // 12.70. While no packet is queued, the fields keep the last reading.
        const TDigitizerPacket &last = s.CAD_DigitizerPackets.at(size_t(s.CAD_DigitizerPacketCount - 1));
        // 1270 units to the inch.
        TestX->setText(QString::number(last.X * 2.54 / 1270.0, 'f', 2));
        TestY->setText(QString::number(last.Y * 2.54 / 1270.0, 'f', 2));
        // The button value is shown as the packet holds it, not translated through the profile's
        // assignment.
        TestFlags->setText(QString::number(last.Buttons));
    }
}

} // namespace kv
