#pragma once
// What the main window's pages show until the editors behind their doors are there: a plain list
// frame that lists whatever list it is given and edits nothing, and an object-set frame with its
// five pages and element buttons but no content.

#include "app/shell/bases/FrameStdList.h"

#include <QWidget>

class QAbstractButton;
class QTabWidget;

namespace kv {

class TFramePlainList : public TFrameStdList {
    Q_OBJECT
    // The frame's title and the customer line under it, shown in its header.
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle)
    Q_PROPERTY(QString SubTitle READ GetSubTitle WRITE SetSubTitle)
public:
    // ClassName: the class of the frame it stands in for (also its object name).
    TFramePlainList(const QString &ClassName, QWidget *Parent);
    void EditItem() override {}
    void NewItem() override {}
    QString GetTitle() const { return m_title; }
    void SetTitle(const QString &Value);
    QString GetSubTitle() const { return m_subTitle; }
    void SetSubTitle(const QString &Value);

private:
    void showHeader();
    QString m_title, m_subTitle;
};

class TFrameObjectSetStandIn : public QWidget {
    Q_OBJECT
public:
    explicit TFrameObjectSetStandIn(QWidget *Parent);
    QTabWidget *pcObjects;
};

} // namespace kv
