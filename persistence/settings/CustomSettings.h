#pragma once
// The common base of the four settings groups (local, system, data, access levels). A flavour
// per back end loads and saves the group; the published properties are what export and import
// of the options window write to and read from a file.

#include "platform/typinfo/TypInfo.h"

#include <QString>

namespace kv {

class TSettings : public TObject {
    KV_CLASS(TSettings)
public:
    TSettings() = default;
    ~TSettings() override;
    TSettings(const TSettings &) = delete;
    TSettings &operator=(const TSettings &) = delete;

    // Fills the object from its store (DoLoad); raises what the flavour raises.
    void Load() { DoLoad(); }
    // Writes the object to its store (DoSave); raises what the flavour raises.
    void Save() { DoSave(); }
    // Replaces the published properties with those of the component resource file; raises
    // EFOpenError when it cannot be read, EReadError when it is damaged (nothing changes then).
    void LoadFromFile(const QString &fileName);
    // Writes the published properties as a component resource file; raises EFCreateError.
    void SaveToFile(const QString &fileName) const;

    // Set by the flavours that record a completed load.
    bool GetLoaded() const { return m_loaded; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }

protected:
    virtual void DoLoad() = 0;
    virtual void DoSave() = 0;

private:
    bool m_loaded = false;
};

} // namespace kv
