/*
 * Declares the list's toolbar controls, which report the user's wishes as signals and leave it to
 * the host to act on them.
 */
#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Library/ViewMode.h"
#include "QuendrelApp/Model/Requests.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

/// The controls that the toolbar has while it shows the plug-in list.
class LibraryControls : public QWidget {
    Q_OBJECT

public:
    explicit LibraryControls(ScanModel& model);

    void setFilter(const Filter& filter);

Q_SIGNALS:
    void viewModeChosen(wexla::ViewMode mode);
    void searchChanged(const QString& search);
    void listBatchRequested(wexla::ListBatchAction action);
    void csvExportRequested();
    void pdfExportRequested();
    void htmlExportRequested();

private:
    QWidget* makeViewPicker();
    QWidget* makeSearchField();
    Button* makeBatchMenu();
    Button* makeExportMenu();
    void showState();

    ScanModel& m_model;
    // Kept because showState() has to look up the filter's named list again whenever the model
    // changes, not just when the filter does.
    Filter m_filter;
    Button* m_batch;
    Button* m_export;
    Button* m_rescan;
    Spinner* m_rescanProgress;
};

} // namespace wexla
