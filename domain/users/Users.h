#pragma once
// The users of the user database: identity, access level, the online mark other workstations see,
// and the active user of this program, with the run-time switches of the editing windows.
//
// OWNERSHIP: a TUser is stored and belongs to its mapper's identity map like every domain object;
// TUserList refers to its users and never frees them. A user owns its TUserSettings and its online
// timer. The list owns its TTemporaryBehaviours. A TUserNotifyer is made for one write and freed at
// once by the code that made it.
//
// `Password` holds only the stored form the log-on layer makes (a salted slow hash); it is never
// put into a log line, an exception text or a status line.

#include "domain/core/BaseLists.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace kv {

class TUserSettings;

// The clock of the online marks (creation, update and online times). An empty function restores
// the local time.
using TUserClock = std::function<TDateTime()>;
void SetUserClock(TUserClock Clock);
// The current time by that clock.
TDateTime UserNow();

// Registers TUserList as the facade's user list (done when the library is loaded; tests that
// reset the process state call it again).
void RegisterUserList();

// The shortest interval, in milliseconds, at which a logged-on user renews his online mark, so that
// a search for users who stopped answering never clears the mark of a running program.
inline constexpr int MinOnlineTimerInterval = 2000;

class TUser : public TBaseObject {
    KV_CLASS(TUser)
public:
    // A user with its settings; creation, update and online times are now; a user made with key -1
    // is offline.
    explicit TUser(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // --- Published properties (getters load first, except ID; setters write on a change) ---------
    // The user number, which is the OID.
    std::int32_t GetID() const { return GetOID(); }
    void SetID(std::int32_t Value) { SetOID(Value); }
    std::int32_t GetAccessLevel() const;
    void SetAccessLevel(std::int32_t Value);
    QString GetInits() const;
    void SetInits(const QString &Value);
    QString GetDepartment() const;
    void SetDepartment(const QString &Value);
    QString GetTelephone() const;
    void SetTelephone(const QString &Value);
    QString GetEmail() const;
    void SetEmail(const QString &Value);
    // The stored form of the password (never the clear text).
    QString GetPassword() const;
    void SetPassword(const QString &Value);
    TDateTime GetCreationDateTime() const;
    void SetCreationDateTime(TDateTime Value);
    TDateTime GetUpdateDateTime() const;
    void SetUpdateDateTime(TDateTime Value);
    bool GetOnline() const;
    // Stores a change; going offline also stops the online timer; then writes.
    void SetOnline(bool Value);
    TDateTime GetOnlineDateTime() const;
    void SetOnlineDateTime(TDateTime Value);

    // The user's own settings (never nullptr; owned by the user).
    TUserSettings *GetSettings() const { return m_settings.get(); }

    // --- Loading and writing -------------------------------------------------------------------
    // Loads through the mapper whenever the state is empty, whatever the key; raises EBaseError
    // "Error initializing …" on a mapper failure.
    void Init() override;
    // The base write; a user with key -1 that the base declines is written anyway (the default
    // user), except while it is being loaded or inside an update bracket; raises EBaseError.
    bool Update() override;
    // Unless being updated, forgets the loaded state so that the next getter reads the row again.
    void ForceReload();

    // --- Online mark ---------------------------------------------------------------------------
    // Loads the user, writes the online mark once and starts the online timer.
    void Activate();
    // Online, OnlineDateTime := now, written through a TUserNotifyer (only those columns).
    void SendOnlineStatus();
    // Replaces a running timer by one of OnlineTimerIntervalFor(DBUpdate); a DBUpdate of 1 is
    // stored back as 2.
    void StartTimer();
    // Starts the timer anew when there is none or its interval is not the one DBUpdate asks for.
    void ConnectionON();
    void SetOnlineTimerEnabled(bool Value);
    // False when there is no timer.
    bool GetOnlineTimerEnabled() const;
    // The running timer's interval in milliseconds; 0 when there is no timer.
    int GetOnlineTimerInterval() const;
    // Stops the timer, goes offline and writes.
    void SetOffline();
    // True when OnlineDateTime differs from its value at the previous call; remembers it.
    bool OnLineDateTimeChangeSinceLast();

    // The timer interval for a DBUpdate setting in seconds: never below MinOnlineTimerInterval, so
    // a setting of 0 or 1 still renews the mark every two seconds.
    static int OnlineTimerIntervalFor(int DBUpdateSeconds);

protected:
    ~TUser() override;

private:
    void onlineTick();

    std::int32_t m_accessLevel = 0;
    QString m_inits;
    QString m_department;
    QString m_telephone;
    QString m_email;
    QString m_password;
    TDateTime m_creationDateTime = 0;
    TDateTime m_updateDateTime = 0;
    bool m_online = false;
    TDateTime m_onlineDateTime = 0;
    TDateTime m_lastOnlineDateTime = 0;
    std::unique_ptr<TUserSettings> m_settings;
    std::unique_ptr<QTimer> m_timer;
};

// Hands one user's online mark to its own mapper, which writes only that part of the user's row.
class TUserNotifyer : public TBaseObject {
    KV_CLASS(TUserNotifyer)
public:
    // A transient object with key -1 and no owner that refers to AUser (not owned).
    explicit TUserNotifyer(TUser *AUser = nullptr);
    TUser *GetUser() const { return m_user; }
    // Gives the user (not this object) to this class's mapper and marks this object loaded; true.
    // Raises EBaseError "Error updating …" on a mapper failure.
    bool Update() override;

protected:
    ~TUserNotifyer() override = default;

private:
    TUser *m_user;
};

// The run-time switches of the editing windows; they hold for this run of the program only.
class TTemporaryBehaviours {
public:
    // Every switch of the options window on, the unlisted one off.
    void SetDefaultValues();

    bool SetDataOnLevelFromServiceProfile = true; // "Set data on level while selecting a serviceprofile."
    bool SetName = true;                          // "Set/change name."
    bool SetShortName = true;                     // "Set/change shortname."
    bool SetFloorTypeAndMethods = true;           // "Set floortype and methods (on new levels)"
    bool SetFurnishLevel = true;                  // "Set/change furnish level"
    bool SetServiceProfileID = true;              // "Set/change serviceprofile id."
    bool SetQualityProfile = true;                // "Set/change quality profile."
    bool SetProgramCodes = true;                  // "Set/change programcodes."
    bool SetFrequencyProfiles = true;             // "Set/change frequency profiles."
    bool SetHygienicRoomType = true;              // "Set/change hygienic roomtype."
    bool SetNIRHygieneProfiles = true;            // "Set/change NIR hygiene profiles"
    bool SetParameterValues = true;               // "Set/change parameter values."
    bool SetWindowParameterValues = true;         // "Set/change window parameter values."
    bool SetDataOnLevelFromBasisModel = true;     // "Set data on level while selecting a basismodel."
    bool CalculateLevelWhenChanged = true;        // "Calculate level when changed and saved."
    bool UnlistedSwitch = false;                  // not shown in the options window
    // The trim rounds the time and cost views show (bit r-1 for round r), kept across selections.
    std::uint8_t ShownTrimRounds = 1;
};

class TUserList : public TBaseList {
    KV_CLASS(TUserList)
public:
    explicit TUserList(TBaseObject *AOwner = nullptr);

    TUser *GetItems(int Index) { return static_cast<TUser *>(GetItem(Index)); }

    // Adds a new user with that ID and returns it.
    TUser *AddNewUser(std::int32_t ID);
    // Adds the user 9999 "<< Default user >>", initials "XXX", access level 9, without a password.
    TUser *CreateDefaultUser();
    // The user with that ID (linear search); nullptr when absent or for ID 0.
    TUser *Find(std::int32_t ID);
    // Its position; -1 when absent or for ID 0 (without loading the list). The default user -1 is found.
    int Locate(std::int32_t ID);
    bool UserExist(std::int32_t ID) { return Locate(ID) >= 0; }
    // The active user; nullptr when none is active (-1) or it is not in the list.
    TUser *GetUser() { return m_activeUserID == -1 ? nullptr : Find(m_activeUserID); }
    std::int32_t GetActiveUserID() const { return m_activeUserID; }
    // A different active user goes offline unless ID is -1; then ID is the active number (-1: none).
    void SetActiveUserID(std::int32_t ID);
    // Sets that user offline; nothing when absent.
    void SetUserOffLine(std::int32_t ID);
    // By ID; an absent user first.
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // The number of users the user database marks online.
    int OnlineCount();
    // The list's switches, made with their defaults at the first call (owned by the list).
    TTemporaryBehaviours &TemporaryBehaviours();

    // --- On the facade's user list -----------------------------------------------------------
    // The facade's user list; nullptr when the user library part is not registered.
    static TUserList *GlobalList();
    // The active user, loaded; nullptr when none.
    static TUser *GetActiveUser();
    // The user with that ID, loaded; nullptr when none.
    static TUser *FindUser(std::int32_t ID);
    static void SetActiveUser(std::int32_t ID);
    // Adds a new user with that ID and returns it.
    static TUser *AddUser(std::int32_t ID);
    static TTemporaryBehaviours &GetTemporaryBehaviours();
    static TTemporaryBehaviours &GetTemporaryBehavioursVars(TUserList &List) { return List.TemporaryBehaviours(); }

    // The condition OnlineCount hands to the user mapper.
    static QString OnlineCondition();

protected:
    ~TUserList() override;

private:
    std::int32_t m_activeUserID = -1;
    std::unique_ptr<TTemporaryBehaviours> m_temporaryBehaviours;
};

} // namespace kv
