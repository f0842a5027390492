/*
 * Grades a passphrase by its length and its mix of character classes, and shows the result as a
 * coloured bar with a text. setPassphrase() does both in one step, so the cell and its visibility
 * agree.
 */
#include "QuendrelApp/Vault/PassphraseStrengthMeter.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "Support/Text.h"

namespace wexla {
namespace {

// Whatever is neither letter nor number counts, a space included.
bool isSymbol(QStringView character)
{
    return !Text::isLetter(character) && !Text::isNumber(character);
}

constexpr std::array characterClasses{Text::isLowercase, Text::isUppercase, Text::isNumber, isSymbol};

Cell grade(Tint tint, const QString& label)
{
    const auto paintBar = [tint](QPainter& painter, const QRect& rect, const ControlState&) {
        fillCapsule(painter, rect, color(tint));
    };
    return Cells::row({Cells::custom({40, 5}, paintBar), Cells::text(label, Styles::caption)});
}

Cell meterCell(PassphraseStrength level)
{
    switch (level) {
    case PassphraseStrength::weak:
        return grade(Tint::fail, localized("Weak — consider a longer passphrase"));
    case PassphraseStrength::fair:
        return grade(Tint::orange, localized("Fair"));
    case PassphraseStrength::strong:
        return grade(Tint::ok, localized("Strong"));
    case PassphraseStrength::none:
        break;
    }
    return {};
}

} // namespace

PassphraseStrength passphraseStrength(const QString& passphrase)
{
    const QStringList characters = Text::characters(passphrase);
    // A class counts once, however many characters belong to it: "abc123" has two, lowercase and
    // number.
    const auto classes = std::ranges::count_if(
        characterClasses, [&](auto belongs) { return std::ranges::any_of(characters, belongs); });

    // Length alone is not enough: 20 lowercase letters are one class and stay weak. 16 characters
    // from two classes miss this test but pass the next one as fair.
    if (characters.size() >= 16 && classes >= 3)
        return PassphraseStrength::strong;
    if (characters.size() >= 10 && classes >= 2)
        return PassphraseStrength::fair;
    return characters.isEmpty() ? PassphraseStrength::none : PassphraseStrength::weak;
}

PassphraseStrengthMeter::PassphraseStrengthMeter() : CellView({}, "passphraseStrength")
{
    hide();
}

void PassphraseStrengthMeter::setPassphrase(const QString& passphrase)
{
    const PassphraseStrength level = passphraseStrength(passphrase);
    setCell(meterCell(level));
    setHidden(level == PassphraseStrength::none);
}

} // namespace wexla
