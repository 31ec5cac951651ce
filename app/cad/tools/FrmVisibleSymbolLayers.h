#pragma once
// "Visible layers": switches the nine symbol layers of the floor plans on and off. Saving writes
// the data settings and repaints the drawing.

#include "app/shell/bases/FormBase.h"

#include <functional>

class QListWidget;
class QPushButton;

namespace kv {

class TFormVisibleSymbolLayers : public TDialogMainBase {
    Q_OBJECT
public:
    // Repaint: the drawing's forced repaint after saving (empty: none).
    explicit TFormVisibleSymbolLayers(QWidget *Owner = nullptr, std::function<void()> Repaint = {});

    void LoadLayers();
    void SaveLayers();

    QListWidget *clbLayers = nullptr;
    QPushButton *btSave = nullptr;
    QPushButton *bitbtnCancel = nullptr;

private:
    std::function<void()> m_repaint;
};

} // namespace kv
