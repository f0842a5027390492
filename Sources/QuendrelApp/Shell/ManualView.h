#pragma once

#include "QuendrelApp/Shell/AppCommands.h"

#include <QWidget>

namespace wexla {

class MarkdownView;
class Workspace;

/// The window of the user manual, in the language of the interface.
class ManualView : public QWidget {
    Q_OBJECT

public:
    ManualView(Workspace& workspace, const AppCommands& commands);

private:
    void follow(const QUrl& link);

    Workspace& m_workspace;
    MarkdownView* m_text;
};

} // namespace wexla
