#pragma once
// The access levels: every user has a level from 1 to 9 (9 the administrator) or is one of three
// guest profiles (-1, -2, -3); for each of nine program areas two thresholds turn a level into no
// access, read access or read and write access. The file flavour keeps them in "AccessLevel.INI"
// in the user database folder, the server flavour in the settings row.

#include "domain/vocabulary/StateEnums.h"
#include "persistence/settings/CustomSettings.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace kv {

class TAccessLevels;

// A part of the access levels; it knows the levels it belongs to (not owned).
class TAccessChilde : public TObject {
    KV_CLASS(TAccessChilde)
public:
    explicit TAccessChilde(TAccessLevels *Owner = nullptr) : m_owner(Owner) {}
    TAccessLevels *GetAccessLevels() const { return m_owner; }

private:
    TAccessLevels *m_owner;
};

// The thresholds of one program area: read and write from ReadWrite on, read above NoAccess.
class TAccess : public TAccessChilde {
    KV_CLASS(TAccess)
public:
    using TAccessChilde::TAccessChilde;
    std::int8_t GetReadWrite() const { return m_readWrite; }
    void SetReadWrite(std::int8_t Value) { m_readWrite = Value; }
    std::int8_t GetNoAccess() const { return m_noAccess; }
    void SetNoAccess(std::int8_t Value) { m_noAccess = Value; }

    // The right of a level; -1, -2, -3 give the guest profiles' right for this area.
    TAccessType GetAccessType(int Level) const;
    // The right of the logged-on user; atNo when nobody is logged on.
    TAccessType GetAccess() const;
    bool GetReadEnabled() const { return GetAccess() != TAccessType::atNo; }
    bool GetReadWriteEnabled() const { return GetAccess() == TAccessType::atReadWrite; }

private:
    std::int8_t m_readWrite = 0;
    std::int8_t m_noAccess = 0;
};

#define KV_ACCESS_AREA(Name)                                                                       \
    class TAccess##Name : public TAccess {                                                         \
        KV_CLASS(TAccess##Name)                                                                    \
    public:                                                                                        \
        using TAccess::TAccess;                                                                    \
    };
KV_ACCESS_AREA(KeyFigures)
KV_ACCESS_AREA(ModelData)
KV_ACCESS_AREA(LevelData)
KV_ACCESS_AREA(WorkPlanning)
KV_ACCESS_AREA(Economy)
KV_ACCESS_AREA(QualityInspec)
KV_ACCESS_AREA(CADDrawing)
KV_ACCESS_AREA(SystemSettings)
KV_ACCESS_AREA(ReportLayouts)
#undef KV_ACCESS_AREA

// The rights of a guest profile, one per area.
class TAccessGuest : public TAccessChilde {
    KV_CLASS(TAccessGuest)
public:
    using TAccessChilde::TAccessChilde;
    // The areas in their fixed order (key figures … report layouts).
    static constexpr int AreaCount = 9;

#define KV_GUEST_AREA(Name, I)                                                                     \
    TAccessType Get##Name() const { return m_rights[I]; }                                          \
    void Set##Name(TAccessType Value) { m_rights[I] = Value; }
    KV_GUEST_AREA(KeyFigures, 0)
    KV_GUEST_AREA(ModelData, 1)
    KV_GUEST_AREA(LevelData, 2)
    KV_GUEST_AREA(WorkPlanning, 3)
    KV_GUEST_AREA(Economy, 4)
    KV_GUEST_AREA(QualityInspec, 5)
    KV_GUEST_AREA(CADDrawing, 6)
    KV_GUEST_AREA(SystemSettings, 7)
    KV_GUEST_AREA(ReportLayouts, 8)
#undef KV_GUEST_AREA
    TAccessType GetArea(int Index) const { return m_rights.at(size_t(Index)); }
    void SetArea(int Index, TAccessType Value) { m_rights.at(size_t(Index)) = Value; }

    // The guest's right for Access's area (by its class; key figures for any other class).
    TAccessType GetAccess(const TAccess &Access) const;
    // True when the logged-on user has at least the guest's right in every area.
    bool Check() const;

private:
    std::array<TAccessType, AreaCount> m_rights{};
};

class TAccessLevels : public TSettings {
    KV_CLASS(TAccessLevels)
public:
    ~TAccessLevels() override;

    TAccess *GetKeyFigures() const { return m_areas[0].get(); }
    TAccess *GetModelData() const { return m_areas[1].get(); }
    TAccess *GetLevelData() const { return m_areas[2].get(); }
    TAccess *GetWorkPlanning() const { return m_areas[3].get(); }
    TAccess *GetEconomy() const { return m_areas[4].get(); }
    TAccess *GetQualityInspec() const { return m_areas[5].get(); }
    TAccess *GetCADDrawing() const { return m_areas[6].get(); }
    TAccess *GetSystemSettings() const { return m_areas[7].get(); }
    TAccess *GetReportLayouts() const { return m_areas[8].get(); }
    // Area Index in the fixed order (0 key figures … 8 report layouts).
    TAccess *GetArea(int Index) const { return m_areas.at(size_t(Index)).get(); }
    TAccessGuest *GetGuest1() const { return m_guests[0].get(); }
    TAccessGuest *GetGuest2() const { return m_guests[1].get(); }
    TAccessGuest *GetGuest3() const { return m_guests[2].get(); }
    // Guest1 … Guest3 for 1 … 3; nullptr otherwise.
    TAccessGuest *GetGuest(int N) const;

#define KV_LEVEL_NAME(N)                                                                           \
    QString GetAccessLevelName##N() const { return m_names[N - 1]; }                               \
    void SetAccessLevelName##N(const QString &Value) { m_names[N - 1] = Value; }
    KV_LEVEL_NAME(1) KV_LEVEL_NAME(2) KV_LEVEL_NAME(3) KV_LEVEL_NAME(4) KV_LEVEL_NAME(5)
    KV_LEVEL_NAME(6) KV_LEVEL_NAME(7) KV_LEVEL_NAME(8) KV_LEVEL_NAME(9)
#undef KV_LEVEL_NAME
    // The name of level 1 … 9; "??" otherwise.
    QString GetAccessLevelName(int Level) const;
    void SetAccessLevelName(int Level, const QString &Value);
    // "1" … "9", "G1" … "G3" for -1 … -3; "??" otherwise.
    static QString GetAccessLevelIDAsStr(int Level);
    // The translated name a level has at creation ("Level 1" … "Level 8", "Administrator").
    static QString DefaultLevelName(int Level);
    // The thresholds an area has at creation, in the fixed area order: {ReadWrite, NoAccess}.
    static std::pair<std::int8_t, std::int8_t> CreationThresholds(int Area);

protected:
    // The values at creation; the flavours' constructors load.
    TAccessLevels();

    // One area object with its thresholds.
    template <typename T> std::unique_ptr<TAccess> CreateAccess(std::int8_t ReadWrite, std::int8_t NoAccess)
    {
        auto a = std::make_unique<T>(this);
        a->SetReadWrite(ReadWrite);
        a->SetNoAccess(NoAccess);
        return a;
    }

private:
    std::array<std::unique_ptr<TAccess>, 9> m_areas;
    std::array<std::unique_ptr<TAccessGuest>, 3> m_guests;
    std::array<QString, 9> m_names;
};

// "AccessLevel.INI" in the user database folder. A missing file or key keeps the values at creation
// (never looser rights); a file the program wrote holds every key.
class TParadoxAccessLevelsSettings : public TAccessLevels {
    KV_CLASS(TParadoxAccessLevelsSettings)
public:
    TParadoxAccessLevelsSettings();
    // The file of the current user database folder.
    static QString FileName();

protected:
    void DoLoad() override;
    void DoSave() override;
};

// The access levels in the settings row (column "TSQLAccessLevelsSettings").
class TSQLAccessLevelsSettings : public TAccessLevels {
    KV_CLASS(TSQLAccessLevelsSettings)
public:
    TSQLAccessLevelsSettings();

protected:
    void DoLoad() override;
    void DoSave() override;
};

// Registers the two flavours with the settings factory (done when the library is loaded).
void RegisterAccessLevelsSettings();

} // namespace kv
