/*
 * Holds the shared button specs, the copy action and the recovery notice, so that these look and
 * behave alike wherever they are used.
 */
#include "QuendrelApp/Vault/VaultControls.h"

#include "QuendrelApp/Appearance/Kit.h"

namespace wexla {

ButtonSpec inlineButton(const QString& name, const QString& title, const QString& symbol)
{
    return {.name = name,
            .title = title,
            .symbol = symbol,
            .kind = ButtonKind::borderless,
            .small = true,
            .tint = Tint::accentText};
}

ButtonSpec showButton(const QString& name)
{
    return inlineButton(name, localized("Show"), "eye");
}

ButtonSpec copyButton(const QString& name)
{
    return inlineButton(name, localized("Copy"), "doc.on.doc");
}

Action copying(Clipboard& clipboard, const QString& text)
{
    // The text is copied into the action but the clipboard is held by reference, so the clipboard
    // must outlive each button that has this action.
    return [&clipboard, text] { clipboard.setText(text); };
}

Cell vaultRecoveryNotice()
{
    return Cells::labelled(
        "exclamationmark.triangle",
        localized(
            "Some attachments still need recovery. Their stored keys were kept. Restore the missing files and reopen WEXLA Manager to retry."),
        {TextRole::caption, Tint::orange, TextStyle::anyLines});
}

} // namespace wexla
