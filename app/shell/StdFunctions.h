#pragma once
// The main program's one service object, StdFunctions: frequency texts in the active user's
// letters, names of level, period, object and work types, safe division and rounding, ISO weeks,
// version numbers, one data repair, and the starting of programs, documents, links and mail.

#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"
#include "platform/rtl/DateUtils.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAbstractItemView;

namespace kv {

namespace components {
class TCustomGridBox;
}

class TBaseList;
class TBaseObject;
class TBasisModelList;
class TObjectMethodList;
class TCustomer;
class TMessages;
class TStringList;

class TCalc {
public:
    // Dividend / Divisor; 0 when the divisor is 0. The divisor comes first.
    static double SafeDivide(double Divisor, double Dividend);
    // Rounds by the rule of Type: adds the kind's part, then truncates toward zero (so -2.5 is -2
    // in standard rounding, -2.3 always up is -1); 0 stays 0, an unknown Type leaves Value.
    static double RoundByType(TRoundType Type, double Value);
};

class TSFObjFuncs {
public:
    // "All types", "Inventory" ... "Outdoor" (translated); "??" for other values.
    static QString GetObjectTypeName(int ObjectType);
    // "All types", "Cleaning" ... (translated); Unchanged for other values.
    static QString GetWorkTypeName(int WorkType, const QString &Unchanged = QString());
    // The "_WTShort_" keys, translated; Unchanged for other values.
    static QString GetWorkTypeShortName(int WorkType, const QString &Unchanged = QString());
    // The work types of an object type in box order: 0 to 11 for all objects, else the allowed ones.
    static QList<int> AllowedWorkTypes(int ObjectType);
    // True for work type 0 and the allowed work types; false for an object type outside 0 to 7.
    static bool ObjectTypeHasWorkType(int ObjectType, int WorkType);
    // Appends the names of the allowed work types in box order.
    static void FillWorkTypeNames(QStringList &Strings, int ObjectType);
    // Writes the same names over lines 0, 1, 2 ... (lines missing are appended).
    static void RefreshWorkTypeNames(QStringList &Strings, int ObjectType);
    // The BoxIndex-th allowed work type; for all objects the index itself; 0 when out of range.
    static int WorkTypeFromBoxIndex(int ObjectType, int BoxIndex);
    // The position of WorkType in the allowed list (for all objects the work type itself); -1 when absent.
    static int BoxIndexFromWorkType(int ObjectType, int WorkType);
    // 2 for supplementary time and window, 3 for outdoor, 0 otherwise.
    static int GetDefaultWorkTypeIndex(int ObjectType);
    // "All types" for a set with work type 0 or all of 1 to 11; else the names of 1 to 11 joined.
    static QString WorkTypeSetText(TWorkTypes Set, const QString &Separator);
};

class TDateFuncs {
public:
    // ISO 8601 week and its year.
    static void DateToWeek(TDateTime Date, int &Week, int &Year);
    // Monday of the ISO week.
    static TDateTime MondayOfWeek(int Week, int Year);
    static TDateTime StartOfCurrentWeek();
};

class TErrorCorrection {
public:
    // An active plan type beyond the customer's plan types in use (or none or all) becomes plan type 0.
    static void CorrectActivePlanType(TCustomer *Customer);
};

// Starts a program: absolute path and an argument list, never a shell. True when it started.
using TProcessLauncher = std::function<bool(const QString &Program, const QStringList &Arguments)>;

class TStdFunctions {
public:
    TStdFunctions();
    // Writes the run-time log when the installation asks for it.
    ~TStdFunctions();
    TStdFunctions(const TStdFunctions &) = delete;
    TStdFunctions &operator=(const TStdFunctions &) = delete;

    TCalc &Calc() { return m_calc; }
    TSFObjFuncs &SFObjFuncs() { return m_sfObjFuncs; }
    TDateFuncs &DateFuncs() { return m_dateFuncs; }
    TErrorCorrection &ErrorCorrection() { return m_errorCorrection; }
    // The message window; nullptr until the program creates it (it needs a GUI application).
    TMessages *Messages() const { return m_messages; }
    void SetMessages(TMessages *Messages) { m_messages = Messages; }
    // Lines a developer adds for diagnostics.
    QStringList &RunTimeLog() { return m_runTimeLog; }
    // With "WritingLogToDisk" the log as "RunTime.log" in the per-user data folder (UserDataFolder).
    void WriteRunTimeLog() const;

    // --- Frequencies -------------------------------------------------------------------------
    // Reads a frequency text in the active user's letters; the normalised text is its formatted form.
    // Raises EIntOverflow when the count leaves the integer range.
    static void ParseFrequencyText(const QString &Text, int &Count, TFreqPeriodType &Kind, QString &Normalised);
    static QString FormatFrequencyText(int Count, TFreqPeriodType Kind);

    // --- Texts and numbers -------------------------------------------------------------------
    static bool HasNonBlank(const QString &Text);
    // The first "," (else the first ".") read as the decimal separator; raises EConvertError.
    static double StrToFloatAnySeparator(const QString &Text);
    // Ctrl+A (key 65 or 97 with Ctrl only) selects every row of the view.
    static void ListViewCtrlA(QAbstractItemView *View, int Key, Qt::KeyboardModifiers Shift);
    // One line per object holding it: the quoted ID and name, or the UserID with quotes doubled.
    static void FillStrings(TStringList &Strings, TBaseList *List, bool Quoted);
    // "\"UserID\", \"Text\"" with inner quotes doubled.
    static QString GetIDNameText(TBaseObject *Object);

    // --- Grid boxes ----------------------------------------------------------------------------
    // While the drop-down is closed: the items become the ID and name of every entry that is not
    // the base method, each holding its entry; then the item of the box's text is selected.
    static void FillMethodGridBox(components::TCustomGridBox &Box, TObjectMethodList *List);
    // As FillMethodGridBox with the basis models that suit LevelType: 0 all, 7-9 those of buildings,
    // 10-12 of floors, 13-15 of rooms, any other none.
    static void FillBasisModelGridBox(components::TCustomGridBox &Box, TBasisModelList *List, TLevelType LevelType);
    // While the drop-down is closed: FillStrings (quoted) into the items, then the item of the text.
    static void FillGridBox(components::TCustomGridBox &Box, TBaseList *List);
    // The selected item's object, or a new object of Class (no owner, OID -1) named by the box's
    // text when nothing is selected and the text is not empty; else nothing.
    struct TGridBoxObject {
        TBaseObject *Object = nullptr;   // the chosen or the new object
        TOwned<TBaseObject> Created;     // the new object (the caller owns it); empty for a chosen one
    };
    static TGridBoxObject GetOrCreateGridBoxObject(components::TCustomGridBox &Box, const TClassInfo &Class);
    static QString GetLevelTypeName(TLevelType LevelType);
    // The key information page's header for a level type: "Level information" for no type (the
    // database root), else the type's name.
    static QString GetKeyInfoCaption(TLevelType LevelType);
    static QString GetPeriodTypeName(TCustomer *Customer, TPeriodType PeriodType, bool Plain, bool InBrackets,
                                     bool WithRoundNumber);
    static double GetPeriodKindDays(TFreqPeriodType Kind, TCustomer *Customer);
    static int CountDays(std::uint32_t DaySet);
    static void NextDayIndex(int &Index);
    static void PrevDayIndex(int &Index);
    static double SignedFactor(double Value);
    // Distinct stored texts of work plans and basis models for pick lists (pending objects written first).
    static void GetRemarkValues(QStringList &Strings);
    // The distinct stored parameter captions of the levels' and of the work plans' parameters.
    static void GetParamTextValues(QStringList &Strings);
    static void GetWPParamTextValues(QStringList &Strings);
    static void GetGroupingAValues(QStringList &Strings);
    static void GetGroupingBValues(QStringList &Strings);
    static void GetNIRInfoTextValues(QStringList &Strings);
    // Major * 1000000 + Minor * 10000 + Release * 100 + Build; raises EIntOverflow. Parts of 100 and
    // more make the numbers of two versions collide: compare version texts with CompareVersion.
    static int VersionNumber(int Major, int Minor, int Release, int Build);
    // The SMTP address of the default mail account in the current user's registry; empty when none.
    static QString GetDefaultMailAddress();
    static void FillShowTimeAsNames(QStringList &Strings);
    static QString GetShowTimeAsName(int Step);
    static int PlanTypeIndex(TPlanType PlanType);
    static bool IsWindowsNT();
    static void GetOSVersion(int &Platform, int &Major, int &Minor, int &Build, QString &ServicePack);

    // --- Starting programs, documents and links ----------------------------------------------
    // Starts a program of the program folder by absolute path with an argument list; anything
    // else is refused (false).
    bool RunProgram(const QString &File, const QStringList &Arguments = {});
    // Starts the downloaded updater: only the one file of the private update folder
    // (UpdaterFileName), by absolute path, with the program folder as its argument.
    bool RunUpdater(const QString &File);
    // Starts the remote-support client of the installation setting "RemoteGuestClient": only that
    // absolute path, a regular executable file that no one but its owner (the user or root) may
    // write; false otherwise or when none is configured.
    bool RunRemoteGuest();
    // The configured remote-support client when it passes those checks; empty otherwise.
    static QString RemoteGuestClient();
    // Whether File may serve as the remote-support client (the checks above).
    static bool IsTrustedRemoteGuest(const QString &File);
    // Starts the repair tool of the program folder with Parameters as one argument.
    bool RunRepairTool(const QString &Parameters);
    bool OpenFolder(const QString &Folder);
    // The file of the installation's setting; else the "missing file" box with the path.
    bool OpenManual(TLanguageIDType Language);
    bool OpenQuickGuide(TLanguageIDType Language);
    bool OpenHotlinePage(TLanguageIDType Language);
    // "mailto:" with the address percent-encoded.
    bool SendMail(const QString &Address);
    // A document, folder or web link; a program named by data is never run.
    bool OpenLink(const QString &Link);

    // The program folder's executable name for a program base name ("KvDBRepair").
    static QString ProgramPath(const QString &BaseName);
    // Tests: another launcher (empty restores QProcess::startDetached).
    void SetLauncher(TProcessLauncher Launcher);

private:
    TCalc m_calc;
    TMessages *m_messages = nullptr;
    TSFObjFuncs m_sfObjFuncs;
    QStringList m_runTimeLog;
    TDateFuncs m_dateFuncs;
    TErrorCorrection m_errorCorrection;
    TProcessLauncher m_launcher;
};

// The one service object of the program, made at first use.
TStdFunctions &StdFunctions();

// Installation settings of the program INI (section "Installation"), which the set-up writes.
QString InstallationSetting(const QString &Key);
// Writes one installation setting; false when the program INI cannot be written.
bool SetInstallationSetting(const QString &Key, const QString &Value);

} // namespace kv
