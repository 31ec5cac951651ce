#pragma once
// The tool window that shows how the factors of one row of a calculation were made up; the frame
// inside it does the explaining.

#include <QDialog>

namespace kv::calc {

class IFactorInfoFrame;
class IRoomElementListParts;
class TCalcModel;

class TFormFactorInfo : public QDialog {
    Q_OBJECT
public:
    // The frame explains row Index of Model (not owned).
    TFormFactorInfo(QWidget *Owner, int Index, TCalcModel &Model, IRoomElementListParts &Parts);
    IFactorInfoFrame *Frame() const { return m_frame; }

private:
    IFactorInfoFrame *m_frame = nullptr; // its widget is a child of the window
};

} // namespace kv::calc
