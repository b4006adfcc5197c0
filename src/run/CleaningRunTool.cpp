#include "CleaningRun.h"

#include "core/AppError.h"

#include <QFile>

// The file's tool at the tool path: checked before each start and started,
// or its launcher started during the file before and let go at its turn.

// A launcher started ahead was started from the tool as checked then.
void CleaningRun::startCopy()
{
    m_job.plan.request.errorFile = m_toolFolder.errorFile(m_position);
    if (m_job.launcherAhead) {
        m_launcherAhead.release();
        ++m_launchersTakenAhead;
    } else if (!toolReady()) {
        return;
    }
    runTool();
    startNextLauncher();
}

// What stands at the tool path is the tool the run wrote, before each start;
// else the file fails.
bool CleaningRun::toolReady()
{
    try {
        m_toolFolder.ensureTool();
        return true;
    } catch (const AppError &error) {
        m_launcherAhead.discard();
        finishFile(FileVerdict::failure(m_job.source, error.description()));
        return false;
    }
}

void CleaningRun::runTool()
{
    m_runner.RunAndWait(m_job.plan.request, &m_progress, m_progress.text(), qRound(m_progress.exactValue()),
                        shownCount());
}

// The next file's launcher starts while this file is cleaned; only where the
// engine takes the commands and the tool is the launcher, which waits there
// until its turn.
void CleaningRun::startNextLauncher()
{
    if (!m_engineListening || !m_workingAhead || !m_toolFolder.toolIsLauncher() || m_stopping || m_position >= m_total)
        return;
    m_launcherAhead.prepare(m_position + 1, m_toolFolder.toolPath(), m_paths.at(m_position),
                            m_toolFolder.errorFile(m_position + 1), m_fileStatus);
}

QString CleaningRun::readToolErrors() const
{
    QFile file(m_job.plan.request.errorFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(64 * 1024));
}
