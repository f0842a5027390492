#pragma once

#include "QuendrelApp/Appearance/Cells/CellView.h"
#include "QuendrelApp/Appearance/Controls/Label.h"

#include <QVariantAnimation>

namespace wexla {

/// Shows that something is under way. It turns only while it is visible.
class Spinner : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(const QString& help = {}, int side = 16);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation m_turn;
};

/// A spinner above a text, in the middle of the area.
QWidget* loadingState(const QString& text);

/// What an area shows in place of content: a symbol, a title, a message and perhaps a button.
class EmptyState : public QWidget {
    Q_OBJECT

public:
    struct Content {
        QString symbol;
        QString title;
        QString message;
        Tint tint = Tint::tertiary;
    };

    EmptyState() : EmptyState(Content()) {}
    explicit EmptyState(const Content& content, QWidget* action = nullptr);

    void setContent(const Content& content);

private:
    CellView* m_symbol;
    Label* m_title;
    Label* m_message;
};

} // namespace wexla
