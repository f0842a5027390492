#pragma once

#include "QuendrelApp/Appearance/Controls/Button.h"
#include "QuendrelApp/Appearance/Controls/Label.h"
#include "QuendrelApp/Appearance/Controls/Layout.h"

#include <QDialog>

namespace wexla {

/// A dialog that blocks its window but not the caller: fill it, `open()` it, and it deletes itself once
/// it has closed, or with its parent. Escape cancels. It is as tall as its content.
class Sheet : public QDialog {
    Q_OBJECT

public:
    struct Heading {
        QString title;
        QString symbol;
        Tint tint = Tint::accent;
    };

    Sheet(QWidget* parent, const Heading& heading, int width = 460);

    void setTitle(const QString& title);
    void addContent(const std::vector<Layout::Item>& items);
    /// At the leading end of the button row: a progress note, a secondary action.
    void addFooter(const std::vector<Layout::Item>& items);

    /// Buttons stand at the trailing edge in the order of adding. Return presses the prominent one and
    /// no other, so never a destructive one. The action closes the sheet, with `accept`, if it should.
    Button* addButton(const ButtonSpec& spec, const Action& action);
    /// Named "cancel"; titled "Cancel" unless a title is given.
    Button* addCancelButton(const std::optional<QString>& title = std::nullopt);

    /// While it is not, neither Escape nor the cancel button nor the window's frame closes the sheet.
    void setDismissible(bool dismissible);
    void reject() override;
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitHeight();
    void attach();

    int m_width;
    Label* m_title;
    QBoxLayout* m_content;
    QBoxLayout* m_footer;
    QBoxLayout* m_buttons;
    Button* m_cancel = nullptr;
    bool m_isDismissible = true;
};

struct AlertContent {
    QString title;
    QString message;
};

/// A message with an "OK" button named "cancel". Add further buttons to the result if need be.
Sheet* showAlert(QWidget* parent, const AlertContent& content, const Action& onClose = {});

/// Asks before acting; the sheet has closed by the time the action runs. The buttons are named "cancel"
/// and "confirm".
Sheet* confirm(QWidget* parent, const AlertContent& content, const QString& confirmTitle, ButtonKind kind,
               const Action& action);

struct TextPrompt {
    QString title;
    QString placeholder;
    QString text;
    QString confirmTitle;
};

/// Asks for one line of text, in a field named "text".
Sheet* askForText(QWidget* parent, const TextPrompt& prompt,
                  const std::function<void(const QString&)>& action);

} // namespace wexla
