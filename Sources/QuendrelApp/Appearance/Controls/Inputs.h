#pragma once

#include "QuendrelApp/Appearance/Theme/Tint.h"

#include <QCheckBox>
#include <QLineEdit>

#include <functional>
#include <vector>

namespace wexla {

/// A text field with a magnifier and a clear button. Escape empties it.
class SearchField : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchField(const QString& prompt, const QString& name = "search");

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

/// One choice out of a few, side by side. The arrow keys move it.
class SegmentedControl : public QWidget {
    Q_OBJECT

public:
    struct Segment {
        QString name;
        QString title;
        /// With a symbol, the title is not drawn but is still read out.
        QString symbol;
    };

    SegmentedControl(const QString& accessibleName, const std::vector<Segment>& segments);

    int currentIndex() const;
    /// Emits nothing.
    void setCurrentIndex(int index);
    void setTitle(int index, const QString& title);

Q_SIGNALS:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* m_group;
};

/// A title with a switch at its trailing edge.
class ToggleSwitch : public QCheckBox {
    Q_OBJECT

public:
    explicit ToggleSwitch(const QString& title, const QString& name = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

QCheckBox* checkBox(const QString& title, const QString& name, bool checked = false);
QLineEdit* textField(const QString& placeholder, const QString& name,
                     QLineEdit::EchoMode echo = QLineEdit::Normal);

} // namespace wexla
