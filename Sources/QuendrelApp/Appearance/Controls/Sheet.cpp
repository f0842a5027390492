/*
 * Shows dialogs that hang from the top of their window, and builds alerts, confirmations and text
 * prompts from them. The sheet sets its own size: `fitHeight` fixes it from the content, then
 * `attach` places it, both on showing and whenever the layout changes. Moves of the parent window
 * arrive through an event filter and need only `attach`. The helper functions fill a sheet, call
 * `open` and return it at once; results come back through callbacks.
 */
#include "QuendrelApp/Appearance/Controls/Sheet.h"

#include "QuendrelApp/Appearance/Cells/CellView.h"
#include "QuendrelApp/Appearance/Cells/Cells.h"
#include "QuendrelApp/Appearance/Controls/Containers.h"
#include "QuendrelApp/Appearance/Controls/Inputs.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QEvent>
#include <QMenuBar>
#include <QPainter>

namespace wexla {

using namespace Layout;

namespace {

constexpr int alertWidth = 400;

// The painter is kept by the cell and outlives the heading, so it holds its own copy of the tint.
QWidget* emblem(const Sheet::Heading& heading)
{
    if (heading.symbol.isEmpty())
        return nullptr;
    return new CellView(
        Cells::symbol(heading.symbol, heading.tint, 16)
            .padded(QMargins() + 8)
            .behind([tint = heading.tint](QPainter& painter, const QRect& rect, const ControlState&) {
                fillRounded(painter, rect, Metrics::cardRadius, color(tint, 0.14));
            }));
}

Sheet* alertSheet(QWidget* parent, const AlertContent& content)
{
    auto* sheet = new Sheet(parent, {content.title}, alertWidth);
    sheet->setObjectName("alert");
    if (!content.message.isEmpty()) {
        // A message may list any number of failures.
        auto* page = new ScrollPage(
            column({new SelectableLabel(content.message, Styles::explanation, "alertMessage")}), {});
        page->setMaximumHeight(280);
        sheet->addContent({page});
    }
    return sheet;
}

// Accepts before it acts, so the action may open another sheet on the same window. Qt defers the
// deletion on close to the event loop, so the sheet's widgets can still be read inside the action.
void openAsConfirmation(Sheet* sheet, const QString& title, ButtonKind kind, const Action& action)
{
    sheet->addCancelButton();
    sheet->addButton({.name = "confirm", .title = title, .kind = kind}, [sheet, action] {
        sheet->accept();
        action();
    });
    sheet->open();
}

} // namespace

Sheet::Sheet(QWidget* parent, const Heading& heading, int width)
    : QDialog(parent), m_width(width),
      m_title(new Label({}, {TextRole::headline, Tint::primary, 8}, "sheetTitle")),
      m_content(column({}, {.spacing = Metrics::roomy})), m_footer(row({})), m_buttons(row({}))
{
    // Part of the window that opened it: it has no frame of its own, and so no buttons that a sheet
    // could not use, and it hangs from the top of that window wherever the window goes.
    if (parent) {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        parent->window()->installEventFilter(this);
    }
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setTitle(heading.title);
    setLayout(column({row({emblem(heading), grow(m_title)}, {.spacing = Metrics::roomy}), grow(m_content),
                      row({m_footer, stretch, m_buttons}, {.margins = {0, Metrics::close, 0, 0}})},
                     {.spacing = Metrics::roomy, .margins = Metrics::sheetMargins}));
    // `fitHeight` alone decides the size; a constraint from the layout would compete with it.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
}

void Sheet::setTitle(const QString& title)
{
    m_title->setText(title);
    setAccessibleName(title);
}

void Sheet::addContent(const std::vector<Item>& items)
{
    append(m_content, items);
}

void Sheet::addFooter(const std::vector<Item>& items)
{
    append(m_footer, items);
}

// The button joins the layout before it is made the default, so that it already belongs to the
// dialog at that point.
Button* Sheet::addButton(const ButtonSpec& spec, const Action& action)
{
    constexpr int narrowestButton = 76;
    auto* button = new Button(spec, action);
    button->setMinimumWidth(narrowestButton);
    m_buttons->addWidget(button);
    button->setDefault(spec.kind == ButtonKind::prominent);
    return button;
}

// Takes its enabled state from `m_isDismissible`, so `setDismissible` may be called before or
// after.
Button* Sheet::addCancelButton(const std::optional<QString>& title)
{
    m_cancel = addButton(
        {.name = "cancel", .title = title.value_or(localized("Cancel")), .enabled = m_isDismissible},
        [this] { reject(); });
    return m_cancel;
}

void Sheet::setDismissible(bool dismissible)
{
    m_isDismissible = dismissible;
    if (m_cancel)
        m_cancel->setEnabled(dismissible);
}

// Escape, the cancel button and closing the window frame all end up here, so one check covers
// them. `accept` is not held back: work that has finished can still close a sheet that the user
// cannot dismiss.
void Sheet::reject()
{
    if (m_isDismissible)
        QDialog::reject();
}

void Sheet::setVisible(bool visible)
{
    if (visible) {
        // The size comes first, because `attach` centres by the current width.
        fitHeight();
        attach();
    }
    QDialog::setVisible(visible);
}

bool Sheet::event(QEvent* event)
{
    // The base class handles the request first, so the measuring below sees the updated layout.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        fitHeight();
        attach();
    }
    return handled;
}

bool Sheet::eventFilter(QObject* watched, QEvent* event)
{
    if (parentWidget() && watched == parentWidget()->window()
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        attach();
    return QDialog::eventFilter(watched, event);
}

void Sheet::paintEvent(QPaintEvent*)
{
    if (!windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    QPainter painter(this);
    painter.setPen(color(Tint::border));
    // An outline drawn with a one-pixel pen reaches one pixel past its rectangle on the right and
    // bottom, so the rectangle is made smaller by that much.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A sheet 460 wide on a window 1000 wide starts at x 270. `bottom()` is the last row inside the
// menu bar, so one more is added: a bar 24 high at the top ends at row 23 and the sheet starts at
// 24.
void Sheet::attach()
{
    if (!parentWidget() || !windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    // Centred on the window, from just below its menu bar.
    const QWidget& window = *parentWidget()->window();
    const QMenuBar* const menuBar = window.findChild<QMenuBar*>({}, Qt::FindDirectChildrenOnly);
    const int top = menuBar && menuBar->isVisible() ? menuBar->geometry().bottom() + 1 : 0;
    move(window.mapToGlobal(QPoint((window.width() - width()) / 2, top)));
}

// Takes the widest of the preferred width, the button row and the content. Content counts for at
// most twice the preferred width: at 460, content that needs 1100 gets 920. The button row has no
// such limit, so its buttons are not squeezed.
void Sheet::fitHeight()
{
    // Long translations of buttons and check boxes widen the sheet.
    const int footer = m_footer->minimumSize().width() + m_buttons->sizeHint().width()
                       + 2 * Metrics::sheetMargins.left() + Metrics::section;
    const int content =
        std::min(m_content->minimumSize().width() + 2 * Metrics::sheetMargins.left(), 2 * m_width);
    const int width = std::max({m_width, footer, content});
    setFixedSize(width, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                      : layout()->totalSizeHint().height());
}

// OK rejects just as Escape does, and `finished` is emitted for either, so `onClose` runs however
// the alert is closed.
Sheet* showAlert(QWidget* parent, const AlertContent& content, const Action& onClose)
{
    Sheet* const sheet = alertSheet(parent, content);
    sheet->addButton({.name = "cancel", .title = localized("OK"), .kind = ButtonKind::prominent},
                     [sheet] { sheet->reject(); });
    if (onClose)
        QObject::connect(sheet, &Sheet::finished, sheet, onClose);
    sheet->open();
    return sheet;
}

Sheet* confirm(QWidget* parent, const AlertContent& content, const QString& confirmTitle, ButtonKind kind,
               const Action& action)
{
    Sheet* const sheet = alertSheet(parent, content);
    openAsConfirmation(sheet, confirmTitle, kind, action);
    return sheet;
}

Sheet* askForText(QWidget* parent, const TextPrompt& prompt,
                  const std::function<void(const QString&)>& action)
{
    Sheet* const sheet = alertSheet(parent, {prompt.title});
    QLineEdit* const field = textField(prompt.placeholder, "text");
    field->setText(prompt.text);
    // Typing replaces the suggested text at once.
    field->selectAll();
    sheet->addContent({field});
    // The field is already in the sheet, so the sheet remembers it and gives it the focus on
    // opening.
    field->setFocus();
    openAsConfirmation(sheet, prompt.confirmTitle, ButtonKind::prominent,
                       [field, action] { action(field->text()); });
    return sheet;
}

} // namespace wexla
