/*
 * Asks what the shared page may include and hands the answer to the caller's export function. The
 * constructor does all the work: it lays out three check boxes under the explanation and the
 * plug-in count, and gives the export button a lambda that reads the boxes, closes the sheet and
 * then starts the export.
 */
#include "QuendrelApp/Library/ShareHTMLSheet.h"

#include <QStyle>
#include <QTimer>

namespace wexla {

using namespace Layout;

namespace {

/// The check box above a note that lines up with its title.
QLayout* withNote(QCheckBox* box, const QString& note)
{
    // The note starts past the indicator and the gap after it, as the box's style measures them:
    // with 16 and 6 pixels, the indent is 22.
    const int indent = box->style()->pixelMetric(QStyle::PM_IndicatorWidth)
                       + box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    box->setAccessibleDescription(note);
    return stack({box, row({new Label(note, Styles::note)}, {.margins = {indent, 0, 0, 0}})});
}

} // namespace

ShareHTMLSheet::ShareHTMLSheet(qsizetype scopeCount, const Export& onExport, QWidget* parent)
    : Sheet(parent, {localized("Export HTML…"), "square.and.arrow.up"})
{
    setObjectName("shareHTMLSheet");
    QCheckBox* const includeArch =
        checkBox(localized("Architecture (Universal / Apple Silicon / Intel-only)"), "includeArch");
    QCheckBox* const includeProtected = checkBox(
        localized("Copy-protection status (PACE/iLok yes-no — no keys or accounts)"), "includeProtected");
    QCheckBox* const includePath = checkBox(localized("Install path"), "includePath");

    addContent({
        new Label(
            localized(
                "Creates a single self-contained .html file — no scripts, no network access, nothing uploaded anywhere. Share it yourself via AirDrop or Mail. Once sent, it can't be recalled."),
            Styles::explanation),
        divider(),
        new Label(
            localized("Includes %lld plugins (name, vendor, version, format always shown).", scopeCount),
            {TextRole::callout, Tint::primary, TextStyle::anyLines}, "scope"),
        column({includeArch, includeProtected,
                withNote(includePath, localized("Your account name is replaced with ~ before export."))}),
        divider(),
    });

    // Captures by copy, since it runs after the constructor has returned and its references may be
    // gone. The boxes are read before the sheet closes.
    const auto exportChosen = [=, this] {
        const ShareHTML::Options options{.includePath = includePath->isChecked(),
                                         .includeArch = includeArch->isChecked(),
                                         .includeProtected = includeProtected->isChecked()};
        // The timer below belongs to the parent, so the end of the sheet does not cancel the
        // export, though the end of the parent would.
        accept();
        // The save panel runs an event loop, which this sheet need not outlive.
        QTimer::singleShot(0, parent, [onExport, options] { onExport(options); });
    };
    addCancelButton();
    // With no plug-ins in scope the button is shown but can't be pressed.
    addButton({.name = "export",
               .title = localized("Export…"),
               .kind = ButtonKind::prominent,
               .enabled = scopeCount > 0},
              exportChosen);
}

} // namespace wexla
