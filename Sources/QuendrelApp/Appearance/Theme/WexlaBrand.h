#pragma once

#include "QuendrelApp/Appearance/Theme/WexlaTheme.h"
#include "WexlaLocalizationKit/ResourceBundle.h"

#include <QFont>
#include <QHash>
#include <QIcon>

#include <optional>

/// The product's own colours, lettering and marks.
namespace wexla::WexlaBrand {

inline constexpr QRgb accentDark = 0xAF52DE;
inline constexpr QRgb accentLight = 0x7E2CB8;

/// The accent of the brand's own lettering.
QColor accent(ColorScheme scheme);

/// Adds "WEXLADisplay-Regular.otf" of the resources to the fonts, once; a missing file is looked for once.
void registerFontsIfNeeded();
/// The display font; the semibold interface font while the resources have none.
QFont display(int size);

/// Nothing while the resources have no readable mark for the scheme.
std::optional<QIcon> mark(ColorScheme scheme);
QIcon applicationIcon();

} // namespace wexla::WexlaBrand

namespace wexla {

/// The marks of a resource bundle, looked up in its folder "brand" and then at its root. A mark is
/// read once; until one is found, each request looks again.
class BrandMarks {
public:
    explicit BrandMarks(ResourceBundle bundle) : m_bundle(std::move(bundle)) {}

    std::optional<QIcon> mark(ColorScheme scheme);

private:
    ResourceBundle m_bundle;
    QHash<QString, QIcon> m_markCache;
};

} // namespace wexla
