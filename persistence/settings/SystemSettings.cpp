#include "persistence/settings/SystemSettings.h"

#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SettingsRow.h"
#include "platform/ini/IniFiles.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace kv {

namespace {
const std::array<const char *, 30> kCodes{"AUD", "ATS", "BEF", "CAD", "CNY", "DKK", "EUR", "FIM", "FRF", "DEM",
                                          "GBP", "GRD", "HKD", "INR", "ITL", "JPY", "MXP", "NLG", "NOK", "PTE",
                                          "RUR", "SGD", "ESP", "SEK", "CHF", "USD", "ISK", "IEP", "NZD", "MYR"};
} // namespace

#define KV_RATE(Code) Published(#Code, &TCurrency::Get##Code, &TCurrency::Set##Code)
KV_IMPLEMENT_CLASS(TCurrency, TObject, KV_FACTORY(TCurrency),
                   Published("StandardRate", &TCurrency::GetStandardRate, &TCurrency::SetStandardRate),
                   Published("ValidationDate", &TCurrency::GetValidationDate, &TCurrency::SetValidationDate,
                             TTypeKind::tkDateTime),
                   KV_RATE(AUD), KV_RATE(ATS), KV_RATE(BEF), KV_RATE(CAD), KV_RATE(CNY), KV_RATE(DKK), KV_RATE(EUR), KV_RATE(FIM), KV_RATE(FRF), KV_RATE(DEM), KV_RATE(GBP), KV_RATE(GRD), KV_RATE(HKD), KV_RATE(INR), KV_RATE(ITL), KV_RATE(JPY), KV_RATE(MXP), KV_RATE(NLG), KV_RATE(NOK), KV_RATE(PTE), KV_RATE(RUR), KV_RATE(SGD), KV_RATE(ESP), KV_RATE(SEK), KV_RATE(CHF), KV_RATE(USD), KV_RATE(ISK), KV_RATE(IEP), KV_RATE(NZD), KV_RATE(MYR))
#undef KV_RATE
#define KV_D(Name) Published(#Name, &TDigitizerProfile::Get##Name, &TDigitizerProfile::Set##Name)
KV_IMPLEMENT_CLASS(TDigitizerProfile, TCollectionItem, KV_FACTORY(TDigitizerProfile), KV_D(Name), KV_D(Height),
                   KV_D(Width), KV_D(Port), KV_D(BaudRate), KV_D(StopBits), KV_D(DataBits), KV_D(ParityBits),
                   KV_D(Resolution), KV_D(Protocol), KV_D(InitStr), KV_D(ControlRts), KV_D(ControlDtr),
                   KV_D(OutCtsFlow), KV_D(OutDsrFlow), KV_D(XonXoffOut), KV_D(XonXoffIn), KV_D(Sensitivity),
                   KV_D(FlowControl), KV_D(Active), KV_D(Button1_Left), KV_D(Button2_Right),
                   KV_D(Button3_ZoomIn), KV_D(Button4_ZoomOut), KV_D(Button5), KV_D(Button6), KV_D(Button7),
                   KV_D(Button8))
#undef KV_D
KV_IMPLEMENT_CLASS(TDigitizerProfileList, TCollection, KV_FACTORY(TDigitizerProfileList))
#define KV_S(Name) Published(#Name, &TSystemSettings::Get##Name, &TSystemSettings::Set##Name)
#define KV_O(Name) PublishedReadOnly(#Name, &TSystemSettings::Get##Name)
KV_IMPLEMENT_CLASS(TSystemSettings, TSettings, nullptr, KV_O(Currency), KV_S(CalendarProfile), KV_S(FirstTimeStart),
                   KV_O(DigitizerProfiles), KV_O(UserDataInfo), KV_O(DefaulProfiles))
#undef KV_S
#undef KV_O
KV_IMPLEMENT_CLASS(TParadoxSysSettings, TSystemSettings, KV_FACTORY(TParadoxSysSettings))
KV_IMPLEMENT_CLASS(TSQLSysSettings, TSystemSettings, KV_FACTORY(TSQLSysSettings))

namespace {

const bool kRegistered = (RegisterSystemSettings(), true);
const QString kProgramKey = QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora");
const QString kActiveProfile = QStringLiteral("Digitizer Profile");
constexpr int kMaxProfiles = 100;

QString withSeparator(QString Folder)
{
    if (!Folder.isEmpty() && !Folder.endsWith(QLatin1Char('/')) && !Folder.endsWith(QLatin1Char('\\')))
        Folder += QLatin1Char('/');
    return Folder;
}

QString profileSection(int I) { return QStringLiteral("Digitizer Profile %1").arg(I, 2, 10, QLatin1Char('0')); }

// A rate as every workstation writes it: "." whatever the locale.
QString rateText(double Value) { return QLocale::c().toString(Value, 'g', 15); }

// A rate written with "." or with a workstation's ","; the default for anything else.
double readRate(const TCustomIniFile &Ini, const QString &Code, double Default)
{
    QString text = Ini.ReadString(QStringLiteral("Rates"), Code, QString()).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    return ok ? v : Default;
}

// The keys of a profile section with their load defaults.
void readProfile(const TCustomIniFile &Ini, const QString &Section, TDigitizerProfile &P)
{
    const auto i = [&](const char *Key, int Default) { return Ini.ReadInteger(Section, QLatin1String(Key), Default); };
    const auto b = [&](const char *Key) { return Ini.ReadBool(Section, QLatin1String(Key), false); };
    P.SetName(Ini.ReadString(Section, QStringLiteral("Name"), QString()));
    P.SetHeight(i("Height", 305));
    P.SetWidth(i("Width", 457));
    P.SetPort(TComPort(i("Comm Port", 0)));
    P.SetBaudRate(TBaudRate(i("Baud Rate", 0)));
    P.SetStopBits(TStopBits(i("Stop Bits", 0)));
    P.SetDataBits(TDataBits(i("Data Bits", 0)));
    P.SetParityBits(TParityBits(i("Parity", 0)));
    P.SetResolution(i("Resolution", 3));
    P.SetProtocol(TProtocol(i("Protocol", 0)));
    P.SetInitStr(Ini.ReadString(Section, QStringLiteral("Init"), QString()));
    P.SetControlRts(TRtsControl(i("Rts Input", 0)));
    P.SetControlDtr(TDtrControl(i("Dtr Input", 0)));
    P.SetOutCtsFlow(b("Cts Output"));
    P.SetOutDsrFlow(b("Dsr Output"));
    P.SetXonXoffOut(b("Xon Xoff Output"));
    P.SetXonXoffIn(b("Xon Xoff Input"));
    P.SetSensitivity(i("Sensitivity", 5));
    P.SetFlowControl(i("FlowControl", 0));
    static const int buttons[] = {1, 2, 4, 8, 0, 0, 0, 0};
    for (int n = 1; n <= 8; ++n)
        P.SetButton(n, Ini.ReadInteger(Section, QStringLiteral("Button%1").arg(n), buttons[n - 1]));
}

void writeProfile(TCustomIniFile &Ini, const QString &Section, const TDigitizerProfile &P)
{
    const auto i = [&](const char *Key, int Value) { Ini.WriteInteger(Section, QLatin1String(Key), Value); };
    const auto b = [&](const char *Key, bool Value) { Ini.WriteBool(Section, QLatin1String(Key), Value); };
    Ini.WriteString(Section, QStringLiteral("Name"), P.GetName());
    i("Height", P.GetHeight());
    i("Width", P.GetWidth());
    i("Comm Port", int(P.GetPort()));
    i("Baud Rate", int(P.GetBaudRate()));
    i("Stop Bits", int(P.GetStopBits()));
    i("Data Bits", int(P.GetDataBits()));
    i("Parity", int(P.GetParityBits()));
    i("Resolution", P.GetResolution());
    i("Protocol", int(P.GetProtocol()));
    Ini.WriteString(Section, QStringLiteral("Init"), P.GetInitStr());
    i("Rts Input", int(P.GetControlRts()));
    i("Dtr Input", int(P.GetControlDtr()));
    b("Cts Output", P.GetOutCtsFlow());
    b("Dsr Output", P.GetOutDsrFlow());
    b("Xon Xoff Output", P.GetXonXoffOut());
    b("Xon Xoff Input", P.GetXonXoffIn());
    i("Sensitivity", P.GetSensitivity());
    i("FlowControl", P.GetFlowControl());
    for (int n = 1; n <= 8; ++n)
        Ini.WriteInteger(Section, QStringLiteral("Button%1").arg(n), P.GetButton(n));
}

} // namespace

void RegisterSystemSettings()
{
    TSettingsFactory::RegisterGroup(TSettingsGroup::sgSystem, [](TConnectionType type) -> std::unique_ptr<TSettings> {
        if (type == TConnectionType::ctSQLServer)
            return std::make_unique<TSQLSysSettings>();
        return std::make_unique<TParadoxSysSettings>();
    });
}

// ---- TCurrency ------------------------------------------------------------------------------------

const std::array<const char *, 30> &TCurrency::Codes() { return kCodes; }

TCurrency::TCurrency() : m_validationDate(Now()) { SetRate(QStringLiteral("DKK"), 1); }

double TCurrency::GetRate(const QString &Code) const
{
    for (size_t i = 0; i < kCodes.size(); ++i)
        if (Code == QLatin1String(kCodes[i]))
            return m_rates[i];
    return 0;
}

void TCurrency::SetRate(const QString &Code, double Value)
{
    for (size_t i = 0; i < kCodes.size(); ++i)
        if (Code == QLatin1String(kCodes[i]))
            m_rates[i] = Value;
}

// ---- TDigitizerProfile ----------------------------------------------------------------------------

void TDigitizerProfile::Clear()
{
    m_Name.clear();
    m_InitStr.clear();
    m_Height = 305;
    m_Width = 457;
    m_Port = TComPort::cpCOM1;
    m_BaudRate = TBaudRate::br9600;
    m_StopBits = TStopBits::sbOne;
    m_DataBits = TDataBits::dbSeven;
    m_ParityBits = TParityBits::prNone;
    m_Resolution = 3;
    m_Protocol = TProtocol::BP2_A;
    m_ControlRts = TRtsControl::rtsDisable;
    m_ControlDtr = TDtrControl::dtrEnable;
    m_OutCtsFlow = false;
    m_OutDsrFlow = true;
    m_XonXoffOut = false;
    m_XonXoffIn = false;
    m_Sensitivity = 5;
    m_FlowControl = 1;
    m_Active = false;
    m_buttons = {1, 2, 4, 8, 0, 0, 0, 0};
}

void TDigitizerProfile::Assign(const TDigitizerProfile &Source)
{
    m_Name = Source.m_Name;
    m_InitStr = Source.m_InitStr;
    m_Height = Source.m_Height;
    m_Width = Source.m_Width;
    m_Resolution = Source.m_Resolution;
    m_Sensitivity = Source.m_Sensitivity;
    m_FlowControl = Source.m_FlowControl;
    m_Port = Source.m_Port;
    m_BaudRate = Source.m_BaudRate;
    m_StopBits = Source.m_StopBits;
    m_DataBits = Source.m_DataBits;
    m_ParityBits = Source.m_ParityBits;
    m_Protocol = Source.m_Protocol;
    m_ControlRts = Source.m_ControlRts;
    m_ControlDtr = Source.m_ControlDtr;
    m_OutCtsFlow = Source.m_OutCtsFlow;
    m_OutDsrFlow = Source.m_OutDsrFlow;
    m_XonXoffOut = Source.m_XonXoffOut;
    m_XonXoffIn = Source.m_XonXoffIn;
    m_Active = Source.m_Active;
    m_buttons = Source.m_buttons;
}

// ---- TDigitizerProfileList -------------------------------------------------------------------------

TDigitizerProfile *TDigitizerProfileList::AddProfile() { return static_cast<TDigitizerProfile *>(Add()); }

void TDigitizerProfileList::SetItem(int Index, const TDigitizerProfile &Profile)
{
    if (TDigitizerProfile *p = GetItem(Index))
        p->Assign(Profile);
}

TDigitizerProfile *TDigitizerProfileList::GetItemName(const QString &Name) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (GetItem(i)->GetName() == Name)
            return GetItem(i);
    return nullptr;
}

TDigitizerProfile *TDigitizerProfileList::GetActiveProfile()
{
    // A stream read into the list replaces its items: a remembered profile no longer listed is forgotten.
    bool listed = false;
    for (int i = 0; i < Count() && !listed; ++i)
        listed = GetItem(i) == m_active;
    if (!listed)
        m_active = nullptr;
    if (!m_active)
        for (int i = 0; i < Count() && !m_active; ++i)
            if (GetItem(i)->GetActive())
                m_active = GetItem(i);
    return m_active;
}

void TDigitizerProfileList::SetActiveProfile(TDigitizerProfile *Profile)
{
    if (GetActiveProfile())
        m_active->SetActive(false);
    if (Profile)
        Profile->SetActive(true);
    m_active = Profile;
}

void TDigitizerProfileList::DeleteProfile(int Index)
{
    if (GetItem(Index) == m_active)
        m_active = nullptr;
    Delete(Index);
}

void TDigitizerProfileList::ClearProfiles()
{
    m_active = nullptr;
    Clear();
}

int TDigitizerProfileList::ActiveIndex()
{
    TDigitizerProfile *active = GetActiveProfile();
    return active ? active->GetIndex() : -1;
}

// ---- TSystemSettings ------------------------------------------------------------------------------

TSystemSettings::TSystemSettings()
    : m_currency(std::make_unique<TCurrency>()), m_profiles(std::make_unique<TDigitizerProfileList>()),
      m_userDataInfo(std::make_unique<TDBInfoSettings>(this)), m_defaultProfiles(std::make_unique<TDigitizerProfileList>())
{
}

TSystemSettings::~TSystemSettings() = default;

namespace {
void writeUserString(const QString &Name, const QString &Value)
{
    TRegistry reg;
    if (reg.OpenKey(kProgramKey, true))
        reg.WriteString(Name, Value);
}
} // namespace

void TSystemSettings::SetRemoteGuestPath(const QString &Value) { writeUserString(QStringLiteral("Remote Guest Path"), Value); }

void TSystemSettings::SetRemoteHostPath(const QString &Value) { writeUserString(QStringLiteral("Remote Host Path"), Value); }

TDigitizerProfile *TSystemSettings::GetDigitizerProfile(int Index)
{
    if (Index < 0 || Index >= kMaxProfiles)
        return nullptr;
    while (m_profiles->Count() <= Index)
        m_profiles->AddProfile();
    return m_profiles->GetItem(Index);
}

void TSystemSettings::FillBuiltInProfiles(TDigitizerProfileList &List)
{
    enum TSet { None, SerialA, SerialASpeed, SerialB };
    struct TBuiltIn {
        const char *Name;
        int Height, Width;
        TSet Serial;
        TComPort Port = TComPort::cpCOM1;
        TDataBits Data = TDataBits::dbSeven;
        TParityBits Parity = TParityBits::prNone;
        TProtocol Protocol = TProtocol::BP2_A;
        const char16_t *Init = u"";
    };
    using C = TComPort;
    using D = TDataBits;
    using Pa = TParityBits;
    using Pr = TProtocol;
    static const TBuiltIn builtIn[] = {
        {"CalComp Drawing Board VI - USB / \"TabCon\"-driver", 457, 610, None, C::cpTabCon},
        {"CalComp Drawing Board VI - USB / \"TabCon\"-driver", 305, 457, None, C::cpTabCon},
        {"Wacom Intuos3 A3 Wide - USB / \"WinTab\"-driver", 305, 488, None, C::cpWinTab},
        {"Wacom Intuos3 A4 Oversize - USB / \"WinTab\"-driver", 305, 305, None, C::cpWinTab},
        {"Wacom Intuos3 A4 - USB / \"WinTab\"-driver", 231, 305, None, C::cpWinTab},
        {"Calcomp Drawing Board IIII - A2", 457, 610, SerialA},
        {"Calcomp Drawing Board IIII - A3", 305, 457, SerialA},
        {"Calcomp Drawing Board IIII - A4", 305, 305, SerialA},
        {"Calcomp Drawing Board IIII - A2 (SPEED)", 457, 610, SerialASpeed},
        {"Calcomp Drawing Board IIII - A3 (SPEED)", 305, 457, SerialASpeed},
        {"Calcomp Drawing Board IIII - A4 (SPEED)", 305, 305, SerialASpeed},
        {"Genius Newsketch 1812/D", 305, 457, None, C::cpCOM1, D::dbEight, Pa::prOdd, Pr::MM_B, u"@Sf"},
        {"Graphtec KD3220", 210, 297, None},
        {"Graphtec KD3320", 310, 310, None},
        {"Graphtec KD3820", 388, 388, None},
        {"Graphtec KD4300", 280, 380, None},
        {"Graphtec KD4320", 280, 380, None},
        {"Graphtec KD4600", 310, 460, None},
        {"Graphtec KD4610", 310, 460, None},
        {"Graphtec KD4620", 310, 460, None},
        {"Graphtec KD5000", 900, 1200, SerialB},
        {"Graphtec KD5100", 600, 900, SerialB},
        {"Graphtec KD5200", 500, 600, SerialB},
        {"Graphtec KW4600", 310, 460, None},
        {"GTCO AccuTab", 305, 457, None, C::cpCOM1, D::dbEight, Pa::prNone, Pr::CALCOMP_A_1, u"\u00A3\u00A3%JM10,0CHR$(13)"},
        {"Summagraphics SUMMAGRID IV", 305, 457, None, C::cpCOM1, D::dbEight, Pa::prEven, Pr::UIOF_B},
        {"TDS Quora", 305, 457, None, C::cpCOM1, D::dbSeven, Pa::prNone, Pr::MM_B},
        {"TDS Quora - A2", 430, 610, None, C::cpCOM1, D::dbEight, Pa::prOdd, Pr::MM_B},
        {"TDS Quora - A3", 305, 457, None, C::cpCOM1, D::dbEight, Pa::prOdd, Pr::MM_B, u"@f\u00A3\u00A3P1\u00A3\u00A3k1\u00A3\u00A3P0"},
        {"Wacom SD-210", 305, 457, None},
    };
    for (const TBuiltIn &b : builtIn) {
        TDigitizerProfile *p = List.AddProfile();
        p->SetName(QString::fromLatin1(b.Name));
        p->SetHeight(b.Height);
        p->SetWidth(b.Width);
        p->SetPort(b.Port);
        if (b.Serial == SerialA || b.Serial == SerialASpeed) {
            p->SetDataBits(TDataBits::dbEight);
            p->SetParityBits(TParityBits::prOdd);
            p->SetProtocol(TProtocol::MM_B);
            p->SetInitStr(QStringLiteral("@f"));
            p->SetFlowControl(0);
            p->SetControlRts(TRtsControl::rtsHandshake);
            p->SetControlDtr(TDtrControl::dtrDisable);
            p->SetOutCtsFlow(true);
            if (b.Serial == SerialASpeed)
                p->SetBaudRate(TBaudRate::br19200);
        } else if (b.Serial == SerialB) {
            p->SetStopBits(TStopBits::sbTwo);
            p->SetParityBits(TParityBits::prEven);
            p->SetResolution(9);
            p->SetProtocol(TProtocol::UIOF_B);
        } else {
            p->SetDataBits(b.Data);
            p->SetParityBits(b.Parity);
            p->SetProtocol(b.Protocol);
            p->SetInitStr(QString::fromUtf16(b.Init));
        }
    }
}

// ---- the file flavour ------------------------------------------------------------------------------

TParadoxSysSettings::TParadoxSysSettings() { Load(); }

int TParadoxSysSettings::ReadActiveProfileNumber()
{
    TRegistry machine;
    machine.SetRootKey(TRootKey::HKEY_LOCAL_MACHINE);
    if (machine.OpenKey(kProgramKey, false) && machine.ValueExists(kActiveProfile)
        && machine.GetDataType(kActiveProfile) == TRegDataType::rdInteger) {
        // An older installation kept the number for the whole machine: it becomes the user's.
        const int number = machine.ReadInteger(kActiveProfile);
        machine.DeleteValue(kActiveProfile);
        TRegistry user;
        if (user.OpenKey(kProgramKey, true))
            user.WriteInteger(kActiveProfile, number);
        return number;
    }
    TRegistry user;
    if (!user.OpenKey(kProgramKey, true) || !user.ValueExists(kActiveProfile))
        return -1;
    return user.ReadInteger(kActiveProfile);
}

void TParadoxSysSettings::WriteActiveProfileNumber(int Number)
{
    TRegistry user;
    if (!user.OpenKey(kProgramKey, true))
        throw Exception(QStringLiteral("Error writing"));
    user.WriteInteger(kActiveProfile, Number);
}

void TParadoxSysSettings::DoLoad()
{
    const QString folder = withSeparator(TSettingsFactory::UserPath());
    const TMemIniFile ini(folder + QStringLiteral("System.INI"));
    const QString rates = QStringLiteral("Rates");
    TCurrency &c = *GetCurrency();
    c.SetStandardRate(std::int8_t(qBound(-128, ini.ReadInteger(rates, QStringLiteral("Standard rate"), 0), 127)));
    int year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    c.SetValidationDate(EncodeDate(ini.ReadInteger(rates, QStringLiteral("Year"), year),
                                   ini.ReadInteger(rates, QStringLiteral("Month"), month),
                                   ini.ReadInteger(rates, QStringLiteral("Day"), day)));
    for (int i = 0; i < 30; ++i) {
        const QString code = QLatin1String(TCurrency::Codes()[size_t(i)]);
        c.SetRate(i, readRate(ini, code, code == QLatin1String("DKK") ? 1 : 0));
    }

    TDigitizerProfileList &profiles = *GetDigitizerProfiles();
    profiles.ClearProfiles();
    for (int i = 0; i < kMaxProfiles && ini.SectionExists(profileSection(i)); ++i)
        readProfile(ini, profileSection(i), *profiles.AddProfile());
    if (profiles.Count() == 0)
        WriteActiveProfileNumber(-1);
    const int active = ReadActiveProfileNumber();
    if (active != -1)
        profiles.SetActiveProfile(GetDigitizerProfile(active));

    GetDefaulProfiles()->ClearProfiles();
    QString standard = withSeparator(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString())
                       + QStringLiteral("Standard Digitizer Profiles.ini");
    if (!QFileInfo::exists(standard))
        standard = folder + QStringLiteral("Standard Digitizer Profiles.ini");
    const TMemIniFile standards(standard);
    for (const QString &section : standards.ReadSections())
        readProfile(standards, section, *GetDefaulProfiles()->AddProfile());

    const TMemIniFile info(folder + kUserInfoFileName);
    GetUserDataInfo()->LoadFromIni(info, true);
    SetFirstTimeStart(ini.ReadBool(QStringLiteral("Specials"), QStringLiteral("FirstTimeStart"), true));
    SetCalendarProfile(ini.ReadInteger(QStringLiteral("Other"), QStringLiteral("System Calendar ID"), 3));
}

void TParadoxSysSettings::DoSave()
{
    const QString folder = withSeparator(TSettingsFactory::UserPath());
    TMemIniFile ini(folder + QStringLiteral("System.INI"));
    const QString rates = QStringLiteral("Rates");
    const TCurrency &c = *GetCurrency();
    int year = 0, month = 0, day = 0;
    DecodeDate(c.GetValidationDate(), year, month, day);
    ini.WriteInteger(rates, QStringLiteral("Standard rate"), c.GetStandardRate());
    ini.WriteInteger(rates, QStringLiteral("Day"), day);
    ini.WriteInteger(rates, QStringLiteral("Month"), month);
    ini.WriteInteger(rates, QStringLiteral("Year"), year);
    ini.WriteInteger(QStringLiteral("Other"), QStringLiteral("System Calendar ID"), GetCalendarProfile());
    for (const char *code : {"DKK", "AUD", "RUR", "USD", "ESP", "PTE", "ITL", "NLG", "EUR", "DEM", "FRF", "GBP", "FIM", "NOK",
                             "SEK", "MYR", "NZD", "ISK", "IEP", "CHF", "SGD", "MXP", "ATS", "JPY", "INR", "HKD", "GRD",
                             "CNY", "CAD", "BEF"})
        ini.WriteString(rates, QLatin1String(code), rateText(c.GetRate(QLatin1String(code))));

    // Erasing stops at the first missing section, so a section after a gap stays as it was.
    for (int i = 0; i < kMaxProfiles && ini.SectionExists(profileSection(i)); ++i)
        ini.EraseSection(profileSection(i));
    TDigitizerProfileList &profiles = *GetDigitizerProfiles();
    for (int i = 0; i < profiles.Count() && i < kMaxProfiles; ++i)
        writeProfile(ini, profileSection(i), *profiles.GetItem(i));
    ini.WriteBool(QStringLiteral("Specials"), QStringLiteral("FirstTimeStart"), GetFirstTimeStart());
    ini.WriteInteger(QStringLiteral("Other"), QStringLiteral("System Calendar ID"), GetCalendarProfile());
    ini.UpdateFile();
    WriteActiveProfileNumber(profiles.Count() > 0 ? profiles.ActiveIndex() : -1);

    TMemIniFile info(folder + kUserInfoFileName);
    GetUserDataInfo()->SaveToIni(info, true);
    info.UpdateFile();
}

// ---- the server flavour ----------------------------------------------------------------------------

TSQLSysSettings::TSQLSysSettings() { Load(); }

void TSQLSysSettings::DoLoad()
{
    TSettingsRow::Init(*this, TSettings::StaticClassInfo());
    if (GetDefaulProfiles()->Count() == 0)
        FillBuiltInProfiles(*GetDefaulProfiles());
}

void TSQLSysSettings::DoSave() { TSettingsRow::InternalUpdate(*this, TSettings::StaticClassInfo()); }

} // namespace kv
