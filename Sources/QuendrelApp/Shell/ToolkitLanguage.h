#pragma once

#include "QuendrelApp/Model/Language/AppLanguage.h"

#include <QTranslator>

namespace wexla {

/// While it lives, Qt's own buttons, file panels and context menus are in the language, and Han
/// characters have that language's shapes.
class ToolkitLanguage {
public:
    explicit ToolkitLanguage(AppLanguage language);
    ~ToolkitLanguage();

private:
    QTranslator m_translator;
};

} // namespace wexla
