#pragma once
// The "Service Profile Selection" picker around a service-profile list frame: callers set the
// basis set through FrServProfList, show it modally and, with OK, read the selection.

#include <QDialog>

#include <vector>

namespace kv {

class TFrameServProfList;
class TServiceProfile;

class TServiceProfileSelectionForm : public QDialog {
    Q_OBJECT
public:
    explicit TServiceProfileSelectionForm(QWidget *Owner = nullptr);

    // Only Select and Close; several rows can be chosen.
    void SetMultiSelection();
    // The selected row's profile; nullptr without one.
    TServiceProfile *GetSelectedProfile() const;
    std::vector<TServiceProfile *> GetSelectedProfiles() const;

    TFrameServProfList *FrServProfList;
};

} // namespace kv
