#pragma once
// The settings all users of one user database share: currency rates, the national calendar, the
// digitizer tablets (the installation's profiles and standard ones to copy from), a first-start
// marker and the user database's information record. The file flavour keeps them in "System.INI"
// and "KVUSER.ini" of the user database folder, the server flavour in the settings row.

#include "persistence/settings/CustomSettings.h"
#include "persistence/settings/DBInfoSettings.h"
#include "platform/rtl/DateUtils.h"
#include "platform/typinfo/Collection.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kv {

class TCustomIniFile;

// The serial settings of a tablet, stored by ordinal (the serial-port layer maps them).
enum class TComPort : std::uint8_t { cpCOM1, cpCOM2, cpCOM3, cpCOM4, cpCOM5, cpCOM6, cpCOM7, cpCOM8, cpTabCon, cpWinTab };
enum class TBaudRate : std::uint8_t {
    br110, br300, br600, br1200, br2400, br4800, br9600, br14400, br19200, br38400, br56000, br57600, br115200
};
enum class TStopBits : std::uint8_t { sbOne, sbOneAndHalf, sbTwo };
enum class TDataBits : std::uint8_t { dbFive, dbSix, dbSeven, dbEight };
enum class TParityBits : std::uint8_t { prNone, prOdd, prEven, prMark, prSpace };
enum class TRtsControl : std::uint8_t { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };
enum class TDtrControl : std::uint8_t { dtrDisable, dtrEnable, dtrHandshake };
enum class TProtocol : std::uint8_t {
    BP2_A, BP2_B, HDG_A, MM_A, MM_B, UIOF_A, UIOF_B, CALCOMP_A_1, CALCOMP_A_2, CALCOMP_A_3, CALCOMP_B, GTCO_A, GTCO_B
};

KV_ENUM_INFO(TComPort, "cpCOM1", "cpCOM2", "cpCOM3", "cpCOM4", "cpCOM5", "cpCOM6", "cpCOM7", "cpCOM8", "cpTabCon", "cpWinTab")
KV_ENUM_INFO(TBaudRate, "br110", "br300", "br600", "br1200", "br2400", "br4800", "br9600", "br14400", "br19200",
             "br38400", "br56000", "br57600", "br115200")
KV_ENUM_INFO(TStopBits, "sbOne", "sbOneAndHalf", "sbTwo")
KV_ENUM_INFO(TDataBits, "dbFive", "dbSix", "dbSeven", "dbEight")
KV_ENUM_INFO(TParityBits, "prNone", "prOdd", "prEven", "prMark", "prSpace")
KV_ENUM_INFO(TRtsControl, "rtsDisable", "rtsEnable", "rtsHandshake", "rtsToggle")
KV_ENUM_INFO(TDtrControl, "dtrDisable", "dtrEnable", "dtrHandshake")
KV_ENUM_INFO(TProtocol, "BP2_A", "BP2_B", "HDG_A", "MM_A", "MM_B", "UIOF_A", "UIOF_B", "CALCOMP_A_1", "CALCOMP_A_2",
             "CALCOMP_A_3", "CALCOMP_B", "GTCO_A", "GTCO_B")

// The rates of the 30 currencies against the standard one.
class TCurrency : public TObject {
    KV_CLASS(TCurrency)
public:
    // The currency codes in published order.
    static const std::array<const char *, 30> &Codes();
    TCurrency();

    std::int8_t GetStandardRate() const { return m_standardRate; }
    void SetStandardRate(std::int8_t Value) { m_standardRate = Value; }
    TDateTime GetValidationDate() const { return m_validationDate; }
    void SetValidationDate(TDateTime Value) { m_validationDate = Value; }
    // The rate of a code of Codes(); 0 for an unknown code.
    double GetRate(const QString &Code) const;
    void SetRate(const QString &Code, double Value);
    double GetRate(int Index) const { return m_rates.at(size_t(Index)); }
    void SetRate(int Index, double Value) { m_rates.at(size_t(Index)) = Value; }
#define KV_CURRENCY_RATE(Code, I)                                                                  \
    double Get##Code() const { return m_rates[I]; }                                                \
    void Set##Code(double Value) { m_rates[I] = Value; }
    KV_CURRENCY_RATE(AUD, 0)
    KV_CURRENCY_RATE(ATS, 1)
    KV_CURRENCY_RATE(BEF, 2)
    KV_CURRENCY_RATE(CAD, 3)
    KV_CURRENCY_RATE(CNY, 4)
    KV_CURRENCY_RATE(DKK, 5)
    KV_CURRENCY_RATE(EUR, 6)
    KV_CURRENCY_RATE(FIM, 7)
    KV_CURRENCY_RATE(FRF, 8)
    KV_CURRENCY_RATE(DEM, 9)
    KV_CURRENCY_RATE(GBP, 10)
    KV_CURRENCY_RATE(GRD, 11)
    KV_CURRENCY_RATE(HKD, 12)
    KV_CURRENCY_RATE(INR, 13)
    KV_CURRENCY_RATE(ITL, 14)
    KV_CURRENCY_RATE(JPY, 15)
    KV_CURRENCY_RATE(MXP, 16)
    KV_CURRENCY_RATE(NLG, 17)
    KV_CURRENCY_RATE(NOK, 18)
    KV_CURRENCY_RATE(PTE, 19)
    KV_CURRENCY_RATE(RUR, 20)
    KV_CURRENCY_RATE(SGD, 21)
    KV_CURRENCY_RATE(ESP, 22)
    KV_CURRENCY_RATE(SEK, 23)
    KV_CURRENCY_RATE(CHF, 24)
    KV_CURRENCY_RATE(USD, 25)
    KV_CURRENCY_RATE(ISK, 26)
    KV_CURRENCY_RATE(IEP, 27)
    KV_CURRENCY_RATE(NZD, 28)
    KV_CURRENCY_RATE(MYR, 29)
#undef KV_CURRENCY_RATE

private:
    std::int8_t m_standardRate = 0;
    TDateTime m_validationDate;
    std::array<double, 30> m_rates{};
};

class TDigitizerProfile : public TCollectionItem {
    KV_CLASS(TDigitizerProfile)
public:
    TDigitizerProfile() { Clear(); }
    // The values of a new profile (COM1, 9600 baud, seven data bits, DTR enabled …).
    void Clear();
    // Copies every value of Source.
    void Assign(const TDigitizerProfile &Source);

#define KV_PROFILE_FIELD(Type, Name)                                                               \
    Type Get##Name() const { return m_##Name; }                                                    \
    void Set##Name(Type Value) { m_##Name = Value; }
    KV_PROFILE_FIELD(int, Height)
    KV_PROFILE_FIELD(int, Width)
    KV_PROFILE_FIELD(TComPort, Port)
    KV_PROFILE_FIELD(TBaudRate, BaudRate)
    KV_PROFILE_FIELD(TStopBits, StopBits)
    KV_PROFILE_FIELD(TDataBits, DataBits)
    KV_PROFILE_FIELD(TParityBits, ParityBits)
    KV_PROFILE_FIELD(int, Resolution)
    KV_PROFILE_FIELD(TProtocol, Protocol)
    KV_PROFILE_FIELD(TRtsControl, ControlRts)
    KV_PROFILE_FIELD(TDtrControl, ControlDtr)
    KV_PROFILE_FIELD(bool, OutCtsFlow)
    KV_PROFILE_FIELD(bool, OutDsrFlow)
    KV_PROFILE_FIELD(bool, XonXoffOut)
    KV_PROFILE_FIELD(bool, XonXoffIn)
    KV_PROFILE_FIELD(int, Sensitivity)
    KV_PROFILE_FIELD(int, FlowControl)
    KV_PROFILE_FIELD(bool, Active)
#undef KV_PROFILE_FIELD
    QString GetName() const { return m_Name; }
    void SetName(const QString &Value) { m_Name = Value; }
    QString GetInitStr() const { return m_InitStr; }
    void SetInitStr(const QString &Value) { m_InitStr = Value; }
    // The bit a puck button reports: 1 … 8 (Button1_Left, Button2_Right, Button3_ZoomIn, Button4_ZoomOut, Button5 …).
    int GetButton(int N) const { return m_buttons.at(size_t(N - 1)); }
    void SetButton(int N, int Value) { m_buttons.at(size_t(N - 1)) = Value; }
#define KV_PROFILE_BUTTON(Name, N)                                                                 \
    int Get##Name() const { return m_buttons[N - 1]; }                                             \
    void Set##Name(int Value) { m_buttons[N - 1] = Value; }
    KV_PROFILE_BUTTON(Button1_Left, 1)
    KV_PROFILE_BUTTON(Button2_Right, 2)
    KV_PROFILE_BUTTON(Button3_ZoomIn, 3)
    KV_PROFILE_BUTTON(Button4_ZoomOut, 4)
    KV_PROFILE_BUTTON(Button5, 5)
    KV_PROFILE_BUTTON(Button6, 6)
    KV_PROFILE_BUTTON(Button7, 7)
    KV_PROFILE_BUTTON(Button8, 8)
#undef KV_PROFILE_BUTTON

private:
    QString m_Name, m_InitStr;
    int m_Height = 0, m_Width = 0, m_Resolution = 0, m_Sensitivity = 0, m_FlowControl = 0;
    TComPort m_Port{};
    TBaudRate m_BaudRate{};
    TStopBits m_StopBits{};
    TDataBits m_DataBits{};
    TParityBits m_ParityBits{};
    TProtocol m_Protocol{};
    TRtsControl m_ControlRts{};
    TDtrControl m_ControlDtr{};
    bool m_OutCtsFlow = false, m_OutDsrFlow = false, m_XonXoffOut = false, m_XonXoffIn = false, m_Active = false;
    std::array<int, 8> m_buttons{};
};

class TDigitizerProfileList : public TCollection {
    KV_CLASS(TDigitizerProfileList)
public:
    // Appends a profile with the values of a new one.
    TDigitizerProfile *AddProfile();
    TDigitizerProfile *GetItem(int Index) const { return static_cast<TDigitizerProfile *>(Item(Index)); }
    // Copies Profile into item Index.
    void SetItem(int Index, const TDigitizerProfile &Profile);
    // The last profile of exactly that name; nullptr when none.
    TDigitizerProfile *GetItemName(const QString &Name) const;
    // The remembered active profile, else the first one marked active (then remembered); nullptr when none.
    TDigitizerProfile *GetActiveProfile();
    // Clears the mark of the remembered profile, marks Profile (may be nullptr) and remembers it.
    void SetActiveProfile(TDigitizerProfile *Profile);
    // Removes the profile at Index; removing the active one leaves the list without an active profile.
    void DeleteProfile(int Index);
    // Removes every profile (and the remembered active one).
    void ClearProfiles();
    // The position of the active profile; -1 when there is none.
    int ActiveIndex();

protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override { return std::make_unique<TDigitizerProfile>(); }

private:
    TDigitizerProfile *m_active = nullptr;
};

class TSystemSettings : public TSettings {
    KV_CLASS(TSystemSettings)
public:
    ~TSystemSettings() override;

    TCurrency *GetCurrency() const { return m_currency.get(); }
    int GetCalendarProfile() const { return m_calendarProfile; }
    void SetCalendarProfile(int Value) { m_calendarProfile = Value; }
    // Always empty; the setters write "Remote Guest Path" / "Remote Host Path" of the current user.
    QString GetRemoteGuestPath() const { return {}; }
    void SetRemoteGuestPath(const QString &Value);
    QString GetRemoteHostPath() const { return {}; }
    void SetRemoteHostPath(const QString &Value);
    bool GetFirstTimeStart() const { return m_firstTimeStart; }
    void SetFirstTimeStart(bool Value) { m_firstTimeStart = Value; }
    TDigitizerProfileList *GetDigitizerProfiles() const { return m_profiles.get(); }
    TDBInfoSettings *GetUserDataInfo() const { return m_userDataInfo.get(); }
    TDigitizerProfileList *GetDefaulProfiles() const { return m_defaultProfiles.get(); }

    // Profile Index, appending new profiles up to it; nullptr for an Index below 0 or from 100 on.
    TDigitizerProfile *GetDigitizerProfile(int Index);
    // Fills the standard profiles with the 30 built-in tablets.
    static void FillBuiltInProfiles(TDigitizerProfileList &List);

protected:
    TSystemSettings();

private:
    std::unique_ptr<TCurrency> m_currency;
    int m_calendarProfile = 3;
    bool m_firstTimeStart = false;
    std::unique_ptr<TDigitizerProfileList> m_profiles;
    std::unique_ptr<TDBInfoSettings> m_userDataInfo;
    std::unique_ptr<TDigitizerProfileList> m_defaultProfiles;
};

// "System.INI" and "KVUSER.ini" in the user database folder; the active profile number per user in
// the registry; the standard profiles from "Standard Digitizer Profiles.ini" (program folder first).
// Rates are written with "." and read with "." or ",", whatever the workstation's number format.
class TParadoxSysSettings : public TSystemSettings {
    KV_CLASS(TParadoxSysSettings)
public:
    TParadoxSysSettings();
    // The active profile number of the current user (moved there from the machine key); -1 when none.
    static int ReadActiveProfileNumber();
    // Raises Exception "Error writing" when the current user's key cannot be opened.
    static void WriteActiveProfileNumber(int Number);

protected:
    void DoLoad() override;
    void DoSave() override;
};

// The system settings in the settings row (column "TSQLSysSettings"); a row without standard profiles
// gets the 30 built-in ones.
class TSQLSysSettings : public TSystemSettings {
    KV_CLASS(TSQLSysSettings)
public:
    TSQLSysSettings();

protected:
    void DoLoad() override;
    void DoSave() override;
};

// Registers the two flavours with the settings factory (done when the library is loaded).
void RegisterSystemSettings();

} // namespace kv
