#include "LauncherAhead.h"

#include "RunToolFolder.h"
#include "core/AppError.h"
#include "engine/ProcessRunner.h"
#include "engine/ResidentEngine.h"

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

void LauncherAhead::onPlanned(int position, const CleanCopyPlan &plan)
{
    if (plan.refusal)
        return; // its name is struck already; the turn says why
    bool toolReady = position == m_planning;
    try {
        if (toolReady)
            m_toolFolder.ensureTool();
    } catch (const AppError &) {
        toolReady = false; // its turn says why
    }
    m_planning = 0;
    if (!toolReady) {
        // Discarded meanwhile, its turn came first, or no tool may start.
        m_disk.post([copy = plan.toolOutput] { copy.remove(); });
        return;
    }
    m_position = position;
    m_plan = plan;
    m_engine.holdCommand(plan.toolOutput.nativePath());
    m_runner.StartAhead(plan.request);
}

std::optional<CleanCopyPlan> LauncherAhead::planFor(int position) const
{
    if (position != m_position)
        return std::nullopt;
    return m_plan;
}

void LauncherAhead::release()
{
    if (!m_plan)
        return;
    m_engine.releaseCommand(m_plan->toolOutput.nativePath());
    m_plan.reset();
    m_position = 0;
}

void LauncherAhead::discard()
{
    m_planning = 0;
    if (!m_plan)
        return;
    m_engine.dropCommand(m_plan->toolOutput.nativePath());
    m_runner.DiscardAhead();
    // Nothing was written under the name: its launcher never ran its command.
    m_disk.post([copy = m_plan->toolOutput] { copy.remove(); });
    m_plan.reset();
    m_position = 0;
}
