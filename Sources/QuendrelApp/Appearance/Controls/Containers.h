#pragma once

#include "QuendrelApp/Appearance/Controls/Label.h"
#include "QuendrelApp/Appearance/Controls/Layout.h"

#include <QScrollArea>

namespace wexla {

/// An area filled with one colour: a sidebar, an inspector.
class Surface : public QWidget {
public:
    explicit Surface(Tint tint, QLayout* content = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tint m_tint;
};

/// A rounded panel around its content, which it pads.
class Card : public QWidget {
public:
    explicit Card(QLayout* content);
    /// With a headline above the content.
    Card(const QString& title, const std::vector<Layout::Item>& items);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A tinted notice with a symbol: a warning, a result, a remark.
class Banner : public QWidget {
    Q_OBJECT

public:
    Banner(const QString& symbol, const QString& text, Tint tint = Tint::secondary,
           const std::vector<Layout::Item>& trailing = {});

    void setText(const QString& text) { m_label->setText(text); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tint m_tint;
    Label* m_label;
};

/// The title of what the window shows, with the controls that act on it.
class ScreenHeader : public QWidget {
    Q_OBJECT

public:
    explicit ScreenHeader(const std::vector<Layout::Item>& controls = {},
                          const std::vector<Layout::Item>& leading = {});

    void setTitle(const QString& title) { m_title->setText(title); }
    void setSubtitle(const QString& subtitle);

private:
    Label* m_title;
    Label* m_subtitle;
};

/// Scrolls its content vertically and shows the surface behind it.
class ScrollPage : public QScrollArea {
public:
    /// Padded, and kept at the top where it is shorter than the page.
    explicit ScrollPage(QLayout* content, QMargins margins = Metrics::pageMargins);

    /// As tall as its content, so that with `setMaximumHeight` it suits a sheet.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

QWidget* divider(Qt::Orientation orientation = Qt::Horizontal);

/// A strip of controls across a screen, with a divider below it.
QWidget* controlBar(const std::vector<Layout::Item>& items);

/// The small print across the foot of a screen, with a divider above it.
QWidget* footnoteBar(const QString& text);
QWidget* sectionHeader(const QString& title, const std::vector<Layout::Item>& trailing = {});

/// A caption above its value, as in the inspector and in forms.
QWidget* captioned(const QString& caption, const Layout::Item& value);

/// A key in a column of fixed width beside its value.
QWidget* keyValueRow(const QString& key, const std::vector<Layout::Item>& value, int keyWidth = 120);

} // namespace wexla
