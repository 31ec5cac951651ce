#pragma once
// The personal settings of a user: how times, areas and lengths are entered and shown, the symbols
// of frequencies, programme codes and planning marks, the level kinds the user works with and what
// the level tree shows of each, drawing preferences, hints and the online-status interval. The
// whole object with its parts is saved to and loaded from one component resource file.
//
// OWNERSHIP: a TUser owns its TUserSettings; the settings own their parts, made at the first read
// of their property and freed with the settings.

#include "platform/typinfo/TypInfo.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kv {

class TUser;
class TUserSettings;

// Base of the parts: a change through a setter marks the settings changed.
class TUserSettingsPart : public TObject {
    KV_CLASS(TUserSettingsPart)
public:
    explicit TUserSettingsPart(TUserSettings *ASettings = nullptr) : m_settings(ASettings) {}
    TUserSettingsPart(const TUserSettingsPart &) = delete;
    TUserSettingsPart &operator=(const TUserSettingsPart &) = delete;
    TUserSettings *GetSettings() const { return m_settings; }

protected:
    // Stores Value when it differs and then tells the settings.
    template <typename T> void assign(T &Field, const T &Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        changed();
    }
    void changed();

private:
    TUserSettings *m_settings;
};

class TBehaviour : public TUserSettingsPart {
    KV_CLASS(TBehaviour)
public:
    using TUserSettingsPart::TUserSettingsPart;
    int GetHintWait() const { return m_hintWait; }
    void SetHintWait(int Value) { assign(m_hintWait, Value); }
    int GetHintShow() const { return m_hintShow; }
    void SetHintShow(int Value) { assign(m_hintShow, Value); }
    // Seconds between the writes of the online mark; the sync layer reads it in 1123 ms steps.
    int GetDBUpdate() const { return m_dbUpdate; }
    void SetDBUpdate(int Value) { assign(m_dbUpdate, Value); }
    bool GetHintInListView() const { return m_hintInListView; }
    void SetHintInListView(bool Value) { assign(m_hintInListView, Value); }

private:
    int m_hintWait = 0;
    int m_hintShow = 10;
    int m_dbUpdate = 5;
    bool m_hintInListView = true;
};

class TUserSettings : public TObject {
    KV_CLASS(TUserSettings)
public:
    // The settings of AUser (not owned; nullptr for free-standing settings).
    explicit TUserSettings(TUser *AUser = nullptr);
    ~TUserSettings() override;
    TUserSettings(const TUserSettings &) = delete;
    TUserSettings &operator=(const TUserSettings &) = delete;

    TUser *GetUser() const { return m_user; }
    // Marks the settings changed unless the owning user is being loaded.
    void Update();
    bool GetChanged() const { return m_changed; }

    TBehaviour *GetBehaviour() const;

private:
    TUser *m_user;
    bool m_changed = false;
    mutable std::unique_ptr<TBehaviour> m_behaviour;
};

} // namespace kv
