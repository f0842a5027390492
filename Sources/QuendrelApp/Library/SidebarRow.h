#pragma once

#include "QuendrelApp/Appearance/Cells/Cell.h"
#include "QuendrelApp/Model/Filter.h"

#include <QAbstractButton>

namespace wexla {

/// One filter in the sidebar: a symbol, a title and a count. It is checked while its filter is shown.
class SidebarRow : public QAbstractButton {
    Q_OBJECT

public:
    struct Content {
        Filter filter;
        QString title;
        QString symbol;
        Tint tint = Tint::secondary;
    };

    struct DropAction {
        using Label = std::function<QString(qsizetype count, const QString& title)>;

        /// Stands in place of the count while that many plug-ins are held over the row. Where it names
        /// the row, it takes the title that it is given, which is shortened for it to fit.
        Label label;
        std::function<void(const QStringList& ids)> perform;
    };

    SidebarRow(const QString& name, Content content);

    const Filter& filter() const { return m_content.filter; }
    const QString& title() const { return m_content.title; }
    void setCountText(const QString& text);
    /// Shown as a warning sign in place of the count, and said to whoever points at it or reads the
    /// screen in place of the count and of the row's help.
    void setWarning(const std::optional<QString>& warning);
    /// What a drop would do, the warning or the count, as it is told.
    QString trailingText() const { return dropLabel().value_or(m_warning.value_or(m_countText)); }

    void setDropAction(DropAction action);

    QSize sizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Cell label() const;
    std::optional<QString> dropLabel() const;
    void setDropCount(std::optional<qsizetype> count);

    Content m_content;
    QString m_countText;
    std::optional<QString> m_warning;
    DropAction m_dropAction;
    /// Of the plug-ins held over the row.
    std::optional<qsizetype> m_dropCount;
};

} // namespace wexla
