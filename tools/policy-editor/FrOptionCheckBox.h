#pragma once
// An option frame holding one check box, with a header and a description that also toggle it.

#include "tools/policy-editor/FrOptionStd.h"

class QCheckBox;

namespace kv::policy {

class TFrameOptionCheckBox : public TFrameOptionStandard {
    Q_OBJECT
public:
    explicit TFrameOptionCheckBox(QWidget *Parent = nullptr);

    // Setup, then the texts of the check box and its labels.
    void Configure(TActivationKind Kind, const QString &Description, const QString &CheckCaption,
                   const QString &CheckHeader, const QString &Help, const QString &Title, const QString &Header);
    void SetValues(bool Activation, bool Ticked);
    std::pair<bool, bool> GetValues() const;
    bool Changed() const override;

    QLabel *lbCheckHeader = nullptr, *lbDescription = nullptr;
    QCheckBox *CheckBox1 = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool m_loaded = false;
};

} // namespace kv::policy
