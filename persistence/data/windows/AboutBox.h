#pragma once
// The "About Kalvora" box: product name, version, physical memory and memory load, and the server
// picture for the server flavour. A click anywhere closes it; it fades in and out unless the policy
// says no.

#include "domain/vocabulary/StateEnums.h"

#include <QDialog>

class QLabel;

namespace kv {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(TConnectionType connectionType, bool noBlendInAndOut, QWidget *parent = nullptr);
    // Shows the box modally and frees it.
    static void Execute(TConnectionType connectionType, bool noBlendInAndOut);

    // The total physical memory ("#,### KB") and the memory load ("n %") of this machine.
    static QString PhysicalMemoryText();
    static QString MemoryLoadText();

    QLabel *lbProduct = nullptr;
    QLabel *lbVersion = nullptr;
    QLabel *lbMemory = nullptr;
    QLabel *lbMemoryLoad = nullptr;
    QLabel *imServer = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    bool m_noBlend;
};

} // namespace kv
