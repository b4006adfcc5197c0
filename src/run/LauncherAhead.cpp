#include "LauncherAhead.h"

#include "RunToolFolder.h"
#include "core/AppError.h"
#include "engine/ProcessRunner.h"
#include "engine/ResidentEngine.h"

#include <utility>

LauncherAhead::LauncherAhead(ProcessRunner &runner, ResidentEngine &engine, RunToolFolder &toolFolder, QObject *parent)
    : QObject(parent)
    , m_runner(runner)
    , m_engine(engine)
    , m_toolFolder(toolFolder)
{
}

LauncherAhead::~LauncherAhead()
{
    discard();
}

void LauncherAhead::prepare(int position, const QString &toolPath, const QString &source, const QString &errorFile,
                            const FileStatus &status)
{
    discard();
    m_planning = position;
    m_disk.post(
        this,
        [toolPath, source, errorFile, status] {
            CleanCopyPlan plan = PlanCleanCopy(toolPath, source, status);
            plan.request.errorFile = errorFile;
            return plan;
        },
        [this, position](const CleanCopyPlan &plan) { onPlanned(position, plan); });
}

// Only the plan still wanted, and only from the tool the run wrote.
void LauncherAhead::onPlanned(int position, const CleanCopyPlan &plan)
{
    const bool wanted = position == std::exchange(m_planning, 0);
    if (plan.refusal)
        return; // its name is struck already; the turn says why
    if (!wanted || !toolReady()) {
        m_disk.post([copy = plan.toolOutput] { copy.remove(); });
        return;
    }
    m_prepared = Prepared{position, plan};
    m_engine.holdCommand(plan.toolOutput.nativePath());
    m_runner.StartAhead(plan.request);
}

// Whatever stops the tool from being written again stops the file at its
// turn too, which says why.
bool LauncherAhead::toolReady()
{
    try {
        m_toolFolder.ensureTool();
        return true;
    } catch (const AppError &) {
        return false;
    }
}

std::optional<CleanCopyPlan> LauncherAhead::planFor(int position) const
{
    if (!m_prepared || m_prepared->position != position)
        return std::nullopt;
    return m_prepared->plan;
}

void LauncherAhead::release()
{
    if (m_prepared)
        m_engine.releaseCommand(std::exchange(m_prepared, std::nullopt)->plan.toolOutput.nativePath());
}

void LauncherAhead::discard()
{
    m_planning = 0;
    if (!m_prepared)
        return;
    const HiddenFile copy = std::exchange(m_prepared, std::nullopt)->plan.toolOutput;
    m_engine.dropCommand(copy.nativePath());
    m_runner.DiscardAhead();
    // Nothing was written under the name: its launcher never ran its command.
    m_disk.post([copy] { copy.remove(); });
}
