#pragma once
// The chooser of the URL import: which data fields of existing objects the documents of the
// outside facility-management system may overwrite, in seven categories (one per document), and
// the two conditions on locked levels. The selection and the conditions are kept in the form
// settings.

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/InspectionEnums.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace kv {

class ICollector;
namespace components {
class TCategoryButtons;
}

class TFormImportViaURLs : public TDialogMainBase {
    Q_OBJECT
public:
    // Collector gives the configured URLs; it may be nullptr (no URL configured).
    explicit TFormImportViaURLs(ICollector *Collector, QWidget *Owner = nullptr);
    ~TFormImportViaURLs() override;

    // The fields whose buttons are selected.
    TURLTempFieldDefs GetSelectedFields() const;
    // Bit n of Bits selects data field n.
    void SetSelectedFields(unsigned Bits);
    bool IsFieldSelected(TURLTempFieldDef Field) const;
    void SetFieldSelected(TURLTempFieldDef Field, bool Selected);
    bool DontOverwriteLockedLevels() const;
    bool AlwaysUpdateDrawings() const;

    components::TCategoryButtons *DataFields() const { return m_cbDataFields; }

    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;

private:
    void mouseDown(Qt::MouseButton Button, QPoint Point);
    void toggleCategory(int Category);
    void setAll(bool Selected);
    void checkStatus();

    ICollector *m_collector;
    components::TCategoryButtons *m_cbDataFields;
    QLabel *m_stStatus;
    QPushButton *m_bitBtnCheckStatus;
    QCheckBox *m_cbDontOverwriteLockedLevels;
    QCheckBox *m_cbAlwaysUpdateDrawings;
    QToolButton *m_sbInfo;
    QPushButton *m_bitbtnStart;
    QPushButton *m_bitbtnCancel;
    QPushButton *m_bitBtnClose;
    QPushButton *m_bitbtnHelp;
};

// Installs the URL selection of the import dialog in URL mode: the chooser, then the chosen
// documents fetched in the order of their types (rooms before outlines).
void InstallImportURLSelection();

} // namespace kv
