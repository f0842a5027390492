#pragma once

#include "QuendrelApp/Appearance/Cells/CellView.h"

namespace wexla {

enum class PassphraseStrength { none, weak, fair, strong };

PassphraseStrength passphraseStrength(const QString& passphrase);

/// Advises on a new passphrase and forbids none. It is hidden while there is nothing to grade.
class PassphraseStrengthMeter : public CellView {
    Q_OBJECT

public:
    PassphraseStrengthMeter();

    void setPassphrase(const QString& passphrase);
};

} // namespace wexla
