#pragma once

#include "QuendrelApp/Appearance/ScreenServices.h"
#include "WexlaSessionKit/Formats/SessionParsedSession.h"

#include <QWidget>

#include <functional>
#include <variant>

class QStackedLayout;

namespace wexla {

class Banner;
class Button;
class CellView;
class Label;
class ScanModel;
class SessionTable;

/// Checks one DAW session against what is installed. The session is only read, and nothing of it is kept.
class SessionCompareView : public QWidget {
    Q_OBJECT

public:
    SessionCompareView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);

private:
    struct Empty {
        std::optional<QString> loadError;
    };
    struct Parsing {};
    struct Loaded {
        QString path;
        SessionParsedSession session;
    };
    using State = std::variant<Empty, Parsing, Loaded>;

    /// On a worker thread.
    static State read(const QString& path);

    QWidget* toolbar();
    QWidget* results();

    void openSession();
    void load(const QString& path);
    void failLoad(const QString& message);
    void setState(State state);
    void rebuildComparison();
    void showToolbar();
    void showSummary(const SessionParsedSession& session);

    void exportCSV();
    void exportPDF();
    void openInWexlaScan();

    ScanModel& m_model;
    ScreenServices m_services;
    State m_state;
    /// Counts the changes of state. A read that began before the latest one is of no interest.
    qint64 m_loadGeneration = 0;

    QWidget* m_spinner = nullptr;
    Label* m_fileName = nullptr;
    Label* m_loadError = nullptr;
    Button* m_export = nullptr;
    QStackedLayout* m_pages = nullptr;
    CellView* m_summary = nullptr;
    Banner* m_note = nullptr;
    SessionTable* m_table = nullptr;
};

} // namespace wexla
