#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/Usage/UsageStore.h"

namespace wexla {

/// The most-used plug-ins or, until a session has been analysed, the invitation to analyse some.
class UsageSection : public Card {
public:
    explicit UsageSection(const Action& analyse);

    void setUsage(const UsageStore& usage, const std::vector<Plugin>& installed);
    /// Nothing while no analysis runs.
    void setProgress(const std::optional<QString>& scanProgress);

    QWidget* analyseButton() const { return m_analyse; }

private:
    QWidget* emptyUsagePrompt() const;

    Label* m_subtitle;
    QBoxLayout* m_rows;
    Button* m_analyse;
    Spinner* m_spinner;
    Label* m_progress;
    QWidget* m_prompt;
};

} // namespace wexla
