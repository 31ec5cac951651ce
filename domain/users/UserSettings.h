#pragma once
// The personal settings of a user: how times, areas and lengths are entered and shown, the symbols
// of frequencies, programme codes and planning marks, the level kinds the user works with and what
// the level tree shows of each, drawing preferences, hints and the online-status interval. The
// whole object with its parts is saved to and loaded from one component resource file.
//
// OWNERSHIP: a TUser owns its TUserSettings; the settings own their parts, made at the first read
// of their property and freed with the settings.

#include "domain/users/UserLevelSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/UserSymbols.h"
#include "platform/typinfo/TypInfo.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace kv {

class TLevel;
class TUser;

class TUserSettings : public TObject {
    KV_CLASS(TUserSettings)
public:
    // The settings of AUser (not owned; nullptr for free-standing settings).
    explicit TUserSettings(TUser *AUser = nullptr);
    ~TUserSettings() override;
    TUserSettings(const TUserSettings &) = delete;
    TUserSettings &operator=(const TUserSettings &) = delete;

    TUser *GetUser() const { return m_user; }
    // Marks the settings changed unless the owning user is being loaded (the mark stays).
    void Update();
    bool GetChanged() const { return m_changed; }

    // --- Published values ----------------------------------------------------------------------
#define KV_SETTING(Type, Name, Field)                                                              \
    Type Get##Name() const { return Field; }                                                       \
    void Set##Name(Type Value) { assign(Field, Value); }
    KV_SETTING(int, ColorError, m_colorError)
    KV_SETTING(bool, AutoCreate, m_autoCreate)
    KV_SETTING(bool, AcceptDelete, m_acceptDelete)
    KV_SETTING(bool, AutoAcceptDragDropLevels, m_autoAcceptDragDropLevels)
    KV_SETTING(bool, AutoAcceptDragDropDepartments, m_autoAcceptDragDropDepartments)
    KV_SETTING(TIncludeMethods, AutoConnectObjectMethods, m_autoConnectObjectMethods)
    KV_SETTING(int, WarningsCustomerConnections, m_warningsCustomerConnections)
    KV_SETTING(bool, TipCreateCustomer, m_tipCreateCustomer)
    KV_SETTING(bool, TipCustomerOptionFactors, m_tipCustomerOptionFactors)
    QString GetNoteDateMask() const { return m_noteDateMask; }
    void SetNoteDateMask(const QString &Value) { assign(m_noteDateMask, Value); }
    KV_SETTING(bool, ShowDetailsObjectRelation, m_showDetailsObjectRelation)
    KV_SETTING(bool, LevelIconsVisible, m_levelIconsVisible)
    KV_SETTING(bool, InfoIconsVisible, m_infoIconsVisible)
    KV_SETTING(bool, WorkstateIconsVisible, m_workstateIconsVisible)
    KV_SETTING(bool, WorkstateOverroolInfo, m_workstateOverroolInfo)
    QString GetDatabasePath() const { return m_databasePath; }
    // Replaces the first "<INSTALLDIR>" by the program's folder with its trailing separator.
    void SetDatabasePath(const QString &Value);
    KV_SETTING(bool, AutomaticID, m_automaticID)
    KV_SETTING(int, AutomaticIDSteps, m_automaticIDSteps)
    KV_SETTING(bool, AutomaticDoorNo, m_automaticDoorNo)
    KV_SETTING(int, AutomaticDoorNoSteps, m_automaticDoorNoSteps)
#undef KV_SETTING
    // Always false.
    bool GetLevelDataVisible() const { return false; }

    // --- Parts (made at the first call, owned) ---------------------------------------------------
    TPictoColor *GetPictoColor() const;
    TLevelAccessList *GetLevelAccessList() const;
    TLevelTreeSettingsList *GetLevelTreeSettingsList() const;
    TTimeFormat *GetTimeFormat() const;
    TCADSettings *GetCAD() const;
    TBehaviour *GetBehaviour() const;
    TFrequencyChar *GetFrequencyChar() const;
    TFrequencyShortID *GetFrequencyShortID() const;
    TFrequencyLongID *GetFrequencyLongID() const;
    TProgramSymbols *GetProgramSymbols() const;
    TPlanningSymbols *GetPlanningSymbols() const;
    TPagecontrolPos *GetPageControlPos() const;
    TPagecontrolStyle *GetPageControlStyle() const;
    TEnterTimeFormat *GetEnterTimeFormat() const;
    TMeasurementFormat *GetMeasurementFormat() const;
    TObjectTimeFormat *GetObjectTimeFormat() const;

    // --- Files -----------------------------------------------------------------------------------
    // Writes every published value with the parts and collections as a component resource file;
    // raises EFCreateError (an existing file then stays as it was).
    void SaveToFile(const QString &FileName) const;
    // Reads such a file into this object; raises EFOpenError when it cannot be read and EReadError
    // when it is damaged, too large or of another class; nothing changes then.
    void LoadFromFile(const QString &FileName);

    // The caption of a level's tree node by the level-tree entry of its main kind (the last entry
    // when none matches): the part of RegionSortType first when shown, then the unique ID, the
    // user ID, the door number, the name and the short name as switched on, joined by ", ".
    QString GetNodeText(const TLevel *Level) const;

    // --- Frequency texts -------------------------------------------------------------------------
    // The unit's symbol with a positive frequency in front or a negative one after it.
    QString DecodeFreq(int Frequency, TFreqPeriodType PeriodType) const;
    // "n/unit" or "unit/n" in the short texts (the yearly text for a unit without text).
    QString DecodeFreqShortID(int Frequency, TFreqPeriodType PeriodType) const;
    // "n x unit" or "unit / n" in the long texts, or the named phrase of that pair.
    QString DecodeFreqLongID(int Frequency, TFreqPeriodType PeriodType) const;
    // The translated phrase of a named frequency ("Twice daily" …); empty when it has none.
    static QString SpecialPhraseFrequencies(int Frequency, TFreqPeriodType PeriodType);

    // Formatting hooks that the time-format data module installs (empty until then; not stored):
    // square metres and metres as text in the user's unit, and the shown unit texts.
    std::function<QString(double SquareMetres)> OnFormatArea;
    std::function<QString(double Metres)> OnFormatLength;
    std::function<QString()> OnGetAreaUnitText;
    std::function<QString()> OnGetLengthUnitText;

private:
    template <typename T> void assign(T &Field, const T &Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Update();
    }
    template <typename T> T *part(std::unique_ptr<T> &Part) const
    {
        if (!Part)
            Part = std::make_unique<T>(const_cast<TUserSettings *>(this));
        return Part.get();
    }

    TUser *m_user;
    bool m_changed = false;
    int m_colorError = 255;
    bool m_autoCreate = false;
    bool m_acceptDelete = false;
    bool m_autoAcceptDragDropLevels = false;
    bool m_autoAcceptDragDropDepartments = false;
    TIncludeMethods m_autoConnectObjectMethods = TIncludeMethods::imNone;
    int m_warningsCustomerConnections = 0;
    bool m_tipCreateCustomer = true;
    bool m_tipCustomerOptionFactors = true;
    QString m_noteDateMask;
    bool m_showDetailsObjectRelation = false;
    bool m_levelIconsVisible = true;
    bool m_infoIconsVisible = true;
    bool m_workstateIconsVisible = true;
    bool m_workstateOverroolInfo = true;
    QString m_databasePath = QStringLiteral("Data");
    bool m_automaticID = false;
    int m_automaticIDSteps = 10;
    bool m_automaticDoorNo = false;
    int m_automaticDoorNoSteps = 10;

    mutable std::unique_ptr<TPictoColor> m_pictoColor;
    mutable std::unique_ptr<TLevelAccessList> m_levelAccessList;
    mutable std::unique_ptr<TLevelTreeSettingsList> m_levelTreeSettingsList;
    mutable std::unique_ptr<TTimeFormat> m_timeFormat;
    mutable std::unique_ptr<TCADSettings> m_cad;
    mutable std::unique_ptr<TBehaviour> m_behaviour;
    mutable std::unique_ptr<TFrequencyChar> m_frequencyChar;
    mutable std::unique_ptr<TFrequencyShortID> m_frequencyShortID;
    mutable std::unique_ptr<TFrequencyLongID> m_frequencyLongID;
    mutable std::unique_ptr<TProgramSymbols> m_programSymbols;
    mutable std::unique_ptr<TPlanningSymbols> m_planningSymbols;
    mutable std::unique_ptr<TPagecontrolPos> m_pageControlPos;
    mutable std::unique_ptr<TPagecontrolStyle> m_pageControlStyle;
    mutable std::unique_ptr<TEnterTimeFormat> m_enterTimeFormat;
    mutable std::unique_ptr<TMeasurementFormat> m_measurementFormat;
    mutable std::unique_ptr<TObjectTimeFormat> m_objectTimeFormat;
};

} // namespace kv
