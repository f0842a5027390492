#pragma once

#include "QuendrelApp/Appearance/Cells/Cell.h"
#include "QuendrelApp/Appearance/Controls/ButtonSpec.h"

namespace wexla {

class Clipboard;

// What the vault's list, its sheets and the inspector's licence section have in common.

/// A small borderless button beside the value that it acts on.
ButtonSpec inlineButton(const QString& name, const QString& title, const QString& symbol = {});
ButtonSpec showButton(const QString& name);
ButtonSpec copyButton(const QString& name);

Action copying(Clipboard& clipboard, const QString& text);

/// For an item whose `attachmentRecoveryPending` is set.
Cell vaultRecoveryNotice();

} // namespace wexla
