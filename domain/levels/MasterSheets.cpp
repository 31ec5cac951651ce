/*
 * Registers the system sheet and master sheet classes with their published properties and makes
 * master sheets out of system sheets. The flag kept by SetAutoCreate decides which system sheets
 * AssignSystemSheet copies; user ID and text are what it carries over.
 */
#include "domain/levels/MasterSheets.h"

namespace kv {

KV_IMPLEMENT_CLASS(TMasterSystemSheet, TBaseObject, KV_FACTORY(TMasterSystemSheet),
                   kv::Published("UserID", &TMasterSystemSheet::GetUserID, &TMasterSystemSheet::SetUserID),
                   kv::Published("Text", &TMasterSystemSheet::GetText, &TMasterSystemSheet::SetText),
                   kv::Published("AutoCreate", &TMasterSystemSheet::GetAutoCreate, &TMasterSystemSheet::SetAutoCreate))
KV_IMPLEMENT_CLASS(TMasterSystemSheetList, TBaseList, KV_FACTORY(TMasterSystemSheetList))
KV_IMPLEMENT_CLASS(TMasterSheet, TBaseObject, KV_FACTORY(TMasterSheet),
                   kv::Published("UserID", &TMasterSheet::GetUserID, &TMasterSheet::SetUserID),
                   kv::Published("Text", &TMasterSheet::GetText, &TMasterSheet::SetText))
KV_IMPLEMENT_CLASS(TMasterSheetList, TBaseList, KV_FACTORY(TMasterSheetList))

bool TMasterSystemSheet::GetAutoCreate() const
{
    EnsureInit();
    return m_autoCreate;
}

void TMasterSystemSheet::SetAutoCreate(bool Value)
{
    Init();
    // Compared only after Init, so against the field as Init leaves it; an equal value returns
    // without Update.
    if (m_autoCreate == Value)
        return;
    m_autoCreate = Value;
    Update();
}

void TMasterSheetList::AssignSystemSheet(TBaseList *SystemSheets)
{
    if (!SystemSheets)
        return;
    for (int i = 0, n = SystemSheets->GetCount(); i < n; ++i) {
        auto *system = dynamic_cast<TMasterSystemSheet *>(SystemSheets->GetItem(i));
        // The cast yields null for an item of another class, which is skipped like a sheet with
        // the flag off: flags true, false, true add two sheets.
        if (!system || !system->GetAutoCreate())
            continue;
        // No sheet already in this list is looked up by user ID, so each call adds its sheets
        // anew.
        TBaseObject *sheet = Add();
        sheet->BeginUpdate();
        sheet->SetUserID(system->GetUserID());
        sheet->SetText(system->GetText());
        sheet->EndUpdate();
    }
}

} // namespace kv
