/*
 * Moves values between the dialog and the domain objects. ShowSheet remembers the sheet and the
 * master sheet found above it, and Store later writes to those same two, so both must stay alive
 * until then. The inserting rules belong to the master sheet, the ID, name and comment to the
 * sheet itself.
 */
#include "app/sheets/SheetSettings.h"

#include "domain/planning/Sheets.h"

// The dialog's binding to the sheet and its master sheet, apart from the dialog's controls: the
// domain's cells and the numeric edit name their alignments alike.

namespace kv::sheets {

void TFormSheetSettings::ShowSheet(TSheet *Sheet)
{
    m_sheet = Sheet;
    m_master = nullptr;
    // The search starts at Sheet itself and stops at the nearest owner that is a master sheet.
    // Without a sheet both pointers are null, so Store writes nothing.
    for (TBaseObject *o = Sheet; o && !m_master; o = o->OwnerRef())
        m_master = dynamic_cast<TMasterCustomSheet *>(o);
    if (!Sheet)
        return;
    TSheetSettingsValues v;
    v.ID = Sheet->GetUserID();
    v.Name = Sheet->GetText();
    v.Comment = Sheet->GetComment();
    auto *system = dynamic_cast<TMasterSystemSheet *>(m_master);
    v.SystemSheet = system != nullptr;
    v.AutoCreate = system && system->GetAutoCreate();
    // Without a master sheet the struct's defaults are shown, with offsets 3, 0, 1, 2, 4.
    if (m_master) {
        v.Use = {true, m_master->GetUseUserID(), m_master->GetUseName(), m_master->GetUseAmount(), m_master->GetUseResult()};
        v.Offset = {m_master->GetValueOffSet(), m_master->GetUserIDOffSet(), m_master->GetNameOffSet(),
                    m_master->GetAmountOffSet(), m_master->GetResultOffSet()};
    }
    SetValues(v);
}

void TFormSheetSettings::Store()
{
    const TSheetSettingsValues v = GetValues();
    // Value has no use flag to store, only its offset.
    if (m_master) {
        m_master->SetValueOffSet(v.Offset[rlValue]);
        m_master->SetUseUserID(v.Use[rlUserID]);
        m_master->SetUserIDOffSet(v.Offset[rlUserID]);
        m_master->SetUseName(v.Use[rlName]);
        m_master->SetNameOffSet(v.Offset[rlName]);
        m_master->SetUseAmount(v.Use[rlAmount]);
        m_master->SetAmountOffSet(v.Offset[rlAmount]);
        m_master->SetUseResult(v.Use[rlResult]);
        m_master->SetResultOffSet(v.Offset[rlResult]);
        if (auto *system = dynamic_cast<TMasterSystemSheet *>(m_master))
            system->SetAutoCreate(v.AutoCreate);
    }
    if (m_sheet) {
        m_sheet->SetUserID(v.ID);
        m_sheet->SetText(v.Name);
        m_sheet->SetComment(v.Comment);
    }
}

} // namespace kv::sheets
