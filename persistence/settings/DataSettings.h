#pragma once
// The settings of one customer database: the names of the contact types, ISO codes, furnishing
// levels and symbol layers (the contact and ISO names can be a customer's own), and the database's
// information record with the ID the change synchronisation recognises it by. The file flavour keeps
// them in "KVDB.ini" of the customer database folder, the server flavour in the data-settings row.

#include "persistence/settings/CustomSettings.h"
#include "persistence/settings/DBInfoSettings.h"

#include <array>
#include <functional>
#include <memory>

namespace kv {

class TCustomer;
class TDataSettings;

// The current customer of the main window; nullptr when none.
using TGetCustomerEvent = std::function<TCustomer *()>;

// A name table of the data settings; it knows the settings it belongs to (not owned).
class TDBSettingsChild : public TObject {
    KV_CLASS(TDBSettingsChild)
public:
    explicit TDBSettingsChild(TDataSettings *Owner = nullptr) : m_owner(Owner) {}
    // The owner's current customer; nullptr without owner or customer.
    TCustomer *GetCustomer() const;
    bool GetUseOwnNames() const { return m_useOwnNames; }
    void SetUseOwnNames(bool Value) { m_useOwnNames = Value; }

private:
    TDataSettings *m_owner;
    bool m_useOwnNames = false;
};

// N stored names; the getters answer the effective names.
template <int N> class TDBNameTable : public TDBSettingsChild {
public:
    using TDBSettingsChild::TDBSettingsChild;
    QString StoredName(int Type) const { return Type >= 1 && Type <= N ? m_names[size_t(Type - 1)] : QString(); }
    void SetStoredName(int Type, const QString &Value)
    {
        if (Type >= 1 && Type <= N)
            m_names[size_t(Type - 1)] = Value;
    }
    // The stored names as the stream keeps them.
    QString Stored1() const { return StoredName(1); }
    QString Stored2() const { return StoredName(2); }
    QString Stored3() const { return StoredName(3); }
    QString Stored4() const { return StoredName(4); }
    QString Stored5() const { return StoredName(5); }
    QString Stored6() const { return StoredName(6); }
    QString Stored7() const { return StoredName(7); }
    QString Stored8() const { return StoredName(8); }
    QString Stored9() const { return StoredName(9); }

private:
    std::array<QString, N> m_names;
};

#define KV_DB_NAMES(N)                                                                             \
    QString GetType##N##Name() const { return GetName(N); }                                        \
    void SetType##N##Name(const QString &Value) { SetStoredName(N, Value); }

// Contact types: a customer's own names, else the stored ones with UseOwnNames, else "Contact N".
// The stream holds the effective names.
class TDBContact : public TDBNameTable<5> {
    KV_CLASS(TDBContact)
public:
    using TDBNameTable::TDBNameTable;
    // Type 1 … 5; an empty text for any other.
    QString GetName(int Type) const;
    KV_DB_NAMES(1) KV_DB_NAMES(2) KV_DB_NAMES(3) KV_DB_NAMES(4) KV_DB_NAMES(5)
};

// ISO codes: a customer's own names, else the stored ones with UseOwnNames, else "ISO-code N".
class TDBISO : public TDBNameTable<6> {
    KV_CLASS(TDBISO)
public:
    using TDBNameTable::TDBNameTable;
    QString GetName(int Type) const;
    KV_DB_NAMES(1) KV_DB_NAMES(2) KV_DB_NAMES(3) KV_DB_NAMES(4) KV_DB_NAMES(5) KV_DB_NAMES(6)
};

// Furnishing levels: the stored names with UseOwnNames, else "Furnish free" (1), "Normal furnished"
// (5), "Full furnished" (9) and empty texts.
class TDBFurnishLevel : public TDBNameTable<9> {
    KV_CLASS(TDBFurnishLevel)
public:
    using TDBNameTable::TDBNameTable;
    // Type 1 … 9; "Error!" for any other.
    QString GetName(int Type) const;
    KV_DB_NAMES(1) KV_DB_NAMES(2) KV_DB_NAMES(3) KV_DB_NAMES(4) KV_DB_NAMES(5) KV_DB_NAMES(6)
    KV_DB_NAMES(7) KV_DB_NAMES(8) KV_DB_NAMES(9)
};
#undef KV_DB_NAMES

// Symbol layers of the floor plans: names ("Layer N" without own names) and visibility.
class TDBSymbolLayer : public TDBNameTable<9> {
    KV_CLASS(TDBSymbolLayer)
public:
    using TDBNameTable::TDBNameTable;
    // Layer 1 … 9; an empty text for any other.
    QString GetLayerName(int N) const;
    // The flag of layer 1 … 9; true for any other.
    bool GetLayerVisible(int N) const { return N >= 1 && N <= 9 ? m_visible[size_t(N - 1)] : true; }
    // Sets the flag of layer 1 … 9; nothing for any other.
    void SetLayerVisible(bool Value, int N)
    {
        if (N >= 1 && N <= 9)
            m_visible[size_t(N - 1)] = Value;
    }
#define KV_LAYER(N)                                                                                \
    QString GetLayer##N() const { return GetLayerName(N); }                                        \
    void SetLayer##N(const QString &Value) { SetStoredName(N, Value); }                            \
    bool GetLayer##N##Visible() const { return GetLayerVisible(N); }                               \
    void SetLayer##N##Visible(bool Value) { SetLayerVisible(Value, N); }
    KV_LAYER(1) KV_LAYER(2) KV_LAYER(3) KV_LAYER(4) KV_LAYER(5) KV_LAYER(6) KV_LAYER(7) KV_LAYER(8) KV_LAYER(9)
#undef KV_LAYER

private:
    std::array<bool, 9> m_visible{};
};

class TDataSettings : public TSettings {
    KV_CLASS(TDataSettings)
public:
    ~TDataSettings() override;

    TDBContact *GetContact() const { return m_contact.get(); }
    TDBISO *GetISO() const { return m_iso.get(); }
    TDBFurnishLevel *GetFurnishLevel() const { return m_furnishLevel.get(); }
    TDBInfoSettings *GetDataInfo() const { return m_dataInfo.get(); }
    TDBSymbolLayer *GetSymbolLayers() const { return m_symbolLayers.get(); }

    // The main window sets it at every log-on.
    TGetCustomerEvent OnGetCustomer;
    // The result of OnGetCustomer; nullptr without a handler.
    TCustomer *GetCurrentCustomer() const { return OnGetCustomer ? OnGetCustomer() : nullptr; }

protected:
    TDataSettings();

private:
    std::unique_ptr<TDBContact> m_contact;
    std::unique_ptr<TDBISO> m_iso;
    std::unique_ptr<TDBFurnishLevel> m_furnishLevel;
    std::unique_ptr<TDBInfoSettings> m_dataInfo;
    std::unique_ptr<TDBSymbolLayer> m_symbolLayers;
};

// "KVDB.ini" of the customer database folder, read and written only while a user is logged on.
// Loading keeps the database ID only when some client of the change file carries it: the check,
// a new ID and this workstation's entry in the change file happen in one step under its lock.
class TParadoxDataSettings : public TDataSettings {
    KV_CLASS(TParadoxDataSettings)
public:
    TParadoxDataSettings();
    // The customer database folder while a user is logged on; empty otherwise.
    static QString Folder();

protected:
    void DoLoad() override;
    void DoSave() override;

private:
    // The database ID rule on the information file; returns the ID kept or drawn.
    int CheckDatabaseID(TDBIniFile &Info);
};

// The data settings in the data-settings row (table "DataSettings", column "TDataSettings"); the database ID is set
// when the database is created and never redrawn.
class TSQLDataSettings : public TDataSettings {
    KV_CLASS(TSQLDataSettings)
public:
    TSQLDataSettings();

protected:
    void DoLoad() override;
    void DoSave() override;
};

// Registers the two flavours with the settings factory (done when the library is loaded).
void RegisterDataSettings();

} // namespace kv
