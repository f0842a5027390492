#pragma once

#include "QuendrelApp/Appearance/Controls/FormatChip.h"
#include "QuendrelApp/Model/PluginRow.h"

#include <map>

namespace wexla {

/// Narrows a named list to one format.
class FormatChipsBar : public QWidget {
    Q_OBJECT

public:
    FormatChipsBar();

    /// Counts the rows, and offers the formats that they have.
    void setRows(const PluginRows& rows, std::optional<PluginFormat> chosen);

Q_SIGNALS:
    void formatChosen(std::optional<wexla::PluginFormat> format);

private:
    FormatChip* m_all;
    std::map<PluginFormat, FormatChip*> m_chips;
};

} // namespace wexla
