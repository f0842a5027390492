#pragma once

#include "Platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace wexla {

class DesktopClipboard : public Clipboard {
public:
    bool setText(const QString& text) override
    {
        QGuiApplication::clipboard()->setText(text);
        return QGuiApplication::clipboard()->text() == text;
    }
};

} // namespace wexla
